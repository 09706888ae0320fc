#pragma once

// Registers the services' components and data assets by name, for templates and asset files.
void RegisterServicesTypes();
