// Defines one global integer with external linkage, set to zero.
int mirabeck_testing_anchor = 0;
