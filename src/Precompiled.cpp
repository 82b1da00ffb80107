// The precompiled headers of src/Precompiled.h are built with this empty source.
