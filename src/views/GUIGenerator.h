#pragma once

// The run-time built panels of the generic views: the button column, the
// status line, the rows of an edit form, the list of a table, and the SNMP
// panels that combine them with a request (an editor of one record and a
// list whose rows can be added, edited and deleted through a row status).
// One class per header; this one brings them all.

#include "views/TCtrlBtnPanel.h"
#include "views/TEditsPanel.h"
#include "views/TListTreeView.h"
#include "views/TListViewPanel.h"
#include "views/TMsgPanel.h"
#include "views/TSNMPEditorPanel.h"
#include "views/TSNMPListViewPanel.h"
#include "views/TSNMPPanel.h"
