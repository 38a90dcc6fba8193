// The application launch link's pages and their resources.
#pragma once

// The component's strings and the pages' dialogs, in the resources of the module that holds
// this code; the pointer only keeps them linked in.
const void* AppLaunchPageResources();
