#pragma once

// The PDF viewer control's module; its types are added with the control.
