# Sourced by the sanitized runs: every finding fails the test it happens in. Qt's and the
# system's own libraries are not built with the sanitizers: what they keep for the process's
# life is not the program's leak (scripts/lsan.supp).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
