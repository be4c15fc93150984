#include <plinth/helpers/environment.h>

#include "frame/host_services.h"

using namespace plinth;

bool IsOnline() {
    const auto* factory = FactoryOf(HostTable<_IMarketIntra>());
    return factory && factory->IsOnline();
}
