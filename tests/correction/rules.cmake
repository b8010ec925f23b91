# Rule tests are listed here.
