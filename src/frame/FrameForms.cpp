#include "FrameForms.h"

#include "Form.h"

void registerFrameForms()
{
}
