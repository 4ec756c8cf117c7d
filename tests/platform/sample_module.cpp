// A module for the module loader's tests: one entry that says it was reached.
extern "C" int brontix2_sample_entry() { return 42; }
