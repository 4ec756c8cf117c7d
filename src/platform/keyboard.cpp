// Placeholder: the platform layer's keyboard services.
