// The item catalogue and bag operations.
