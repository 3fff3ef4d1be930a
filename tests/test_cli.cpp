#include <string>
int main(){}
