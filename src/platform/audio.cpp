// Placeholder: the platform layer's audio services.
