// hanu: the visual programming environment.
#include "shell/environment.h"

int main(int argc, char** argv) { return hanu::shell::RunEnvironment(argc, argv); }
