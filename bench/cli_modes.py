"""zunabi-cli's two modes as the benchmarks select them: the default, for
numbers of any size, and the window's 32-bit model (--window)."""
ANY_SIZE, WINDOW = [], ["--window"]
