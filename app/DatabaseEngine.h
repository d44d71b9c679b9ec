#pragma once
// Starting the database engine at program start: the tables live on the DOS drives, so the
// drive map must be there before any window is made.

// Raises rtl::EDatabaseError when the engine cannot start.
void StartDatabaseEngine();
