// The program entry. The layer's main() (target kulmo_owlmain) starts Qt after the program's
// static initialisation and calls OwlMain, whose answer is the exit code. Before Qt starts it
// ignores SIGXFSZ, so that a write beyond the file-size limit fails as any write error does.
#pragma once

int OwlMain(int argc, char* argv[]);
