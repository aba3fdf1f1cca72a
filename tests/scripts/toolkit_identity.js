// The started toolkit's global object: the platform's versions and name.
assert(Trelis.version === "6.1.8", Trelis.version);
assert(Trelis.coreVersion === "6.2.2", Trelis.coreVersion);
assert(Trelis.frameworkName === "Ostrel", Trelis.frameworkName);
assert(typeof Trelis.environment === "object");

// The Window class answers its statics from the same factory.
assert(Window.version === Trelis.version, Window.version);
assert(Window.coreVersion === Trelis.coreVersion, Window.coreVersion);
assert(Window.frameworkName === "Ostrel", Window.frameworkName);
