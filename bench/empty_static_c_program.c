/* The floor of the start-up benchmark: a static C program that does
   nothing, the cheapest process Linux starts. */
int main(void) { return 0; }
