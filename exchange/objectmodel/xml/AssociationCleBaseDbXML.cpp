#include "exchange/objectmodel/xml/AssociationCleBaseDbXML.h"
