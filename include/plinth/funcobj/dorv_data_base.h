// The base class of data views: a list of records that the view presents in a few kinds of information.
#pragma once

#include <plinth/funcobj/function_obj_ex.h>

class PLINTH_API CDORVDataBase : public CFunctionObjEx {
public:
    using CFunctionObjEx::CFunctionObjEx;

    // The number of kinds of information: 2.
    virtual int GetInfoCount();

    virtual const wchar_t* GetInfoName(int info) = 0;
    virtual long SetCommodity(const tagYCommodityReference* commodity) = 0;
    virtual long LoadData(int info) = 0;
    virtual int GetRowCount(int info) = 0;
    virtual int GetColumnCount(int info) = 0;
    virtual long GetCell(int info, int row, int column, tagFieldShowValue* cell) = 0;
    virtual void ClearData() = 0;
};
