// InstalledRoot now lives in the lktesting library (Platform/Testing/InstalledRoot.cpp); this
// file stays empty for the test targets that still list it, until they drop it.
