#include "TrafficForms.h"

#include "frame/Form.h"

void registerTrafficForms()
{
}
