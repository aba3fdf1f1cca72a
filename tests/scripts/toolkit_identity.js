// The started toolkit's global object: the platform's versions and name.
assert(Trelis.version === "6.1.8", Trelis.version);
assert(Trelis.coreVersion === "6.2.2", Trelis.coreVersion);
assert(Trelis.frameworkName === "Ostrel", Trelis.frameworkName);
assert(typeof Trelis.environment === "object");
