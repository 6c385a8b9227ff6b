// The program entry. The layer's main() (target kulmo_owlmain) starts Qt after the program's
// static initialisation and calls OwlMain, whose answer is the exit code.
#pragma once

int OwlMain(int argc, char* argv[]);
