"""The parts of scripts/mutation-check: lexer, mutants, workspace, report, and the tests of the mutants."""
