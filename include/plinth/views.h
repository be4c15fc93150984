// Windows that are function objects, their placeholders, and the small windows that go with them.
#pragma once

#include <plinth/views/base_dlg.h>
#include <plinth/views/base_view.h>
#include <plinth/views/list_info_dlg.h>
#include <plinth/views/mem_dc.h>
#include <plinth/views/name_id_converter.h>
#include <plinth/views/obj_splitter.h>
#include <plinth/views/page_tab_obj.h>
#include <plinth/views/rights_obj.h>
#include <plinth/views/search_bar.h>
#include <plinth/views/tool_tip.h>
