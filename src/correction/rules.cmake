# Rule sources are listed here.
