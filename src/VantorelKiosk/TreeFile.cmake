# The category tree file: reader and writer.
