"""zunabi-cli's two modes as the benchmarks select them: the mode for numbers
of any size, and the window's 32-bit model. While the default is the
window's model, the any-size mode takes --unbounded; once any size is the
default and --window selects the window's model, this line becomes
ANY_SIZE, WINDOW = [], ["--window"]."""
ANY_SIZE, WINDOW = ["--unbounded"], []
