// What the application object needs of the field-formatting service.
#pragma once

// Fills the table and stores its address.
void GetFieldFormatInterface(void** out);
