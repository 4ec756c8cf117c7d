// Placeholder: the platform layer's clock services.
