// Placeholder: the platform layer's picturebox services.
