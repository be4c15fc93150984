// Function objects and their parameters.
#pragma once

#include <plinth/funcobj/combo_param.h>
#include <plinth/funcobj/dorv_data_base.h>
#include <plinth/funcobj/function_obj.h>
#include <plinth/funcobj/function_obj_ex.h>
#include <plinth/funcobj/muti_param.h>
#include <plinth/funcobj/parameters.h>
