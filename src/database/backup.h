#pragma once
// Database backup and restore.

// Backs up the database files when the configured period has passed.
void fuDatabaseAutoBackup();
