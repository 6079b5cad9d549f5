"""The parts of scripts/mutation-check: lexer, mutants, workspace, report."""
