// Placeholder translation unit until the platform services land.
namespace dusk::platform {}
