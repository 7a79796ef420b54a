// Little-endian access to the bytes of a save image.
#pragma once

#include <cstddef>

#include "platform/LittleEndian.h"

namespace RecordBytes = LittleEndian;
