// The enhancement object: turns a settings string and a colour mode into the engine's
// configuration document and runs the engine on one image file. It keeps no state.
#pragma once

#include "ImageEnhancement/ILK4ClaridexCOM.h"
#include "Platform/Com/Object.h"

class CLK4ClaridexCOM : public lk::com::ComObject<CLK4ClaridexCOM, ILK4ClaridexCOM> {
  public:
    HRESULT ProcessImage(BSTR bstrInputFile, BSTR bstrOutputFile, BSTR bstrSettings,
                         LONG lColorMode) override;
    HRESULT IsClaridexInstalled() override { return E_NOTIMPL; }
};
