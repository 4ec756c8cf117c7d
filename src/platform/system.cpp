// Placeholder: the platform layer's system services.
