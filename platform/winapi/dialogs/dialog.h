// Dialog boxes built from dialog templates, and the messages of their controls.
//
// A dialog is a window whose children are the controls of its template, created in template
// order (the tab order). Controls tell the dialog what happens with WM_COMMAND: LOWORD(wParam)
// the control id, HIWORD(wParam) the notification (BN_CLICKED, EN_CHANGE, LBN_SELCHANGE,
// CBN_SELCHANGE, ...), lParam the control's window. Enter sends the command of the default push
// button (IDOK when there is none, or the focused push button's id); the focused push button,
// else the default one, shows the default border; Esc sends IDCANCEL; Return and Esc on the
// open list of a combo box only close the list; closing the window (system menu, Alt+F4) sends
// WM_CLOSE, which the dialog procedure gets first and which, when left unhandled, becomes the
// command IDCANCEL.
#pragma once

#include "platform/winapi/messages.h"
#include "platform/winapi/system/resource_types.h"
#include "platform/winapi/types.h"

// Answers of dialogs and message boxes.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Button notifications and messages.
constexpr UINT BN_CLICKED = 0;
constexpr UINT BN_DOUBLECLICKED = 5;
constexpr UINT BM_GETCHECK = WM_USER + 0;
constexpr UINT BM_SETCHECK = WM_USER + 1;
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4;
constexpr UINT BM_CLICK = WM_USER + 5;  // presses the button as the user would
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;

// Edit notifications and messages.
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EN_UPDATE = 0x0400;
constexpr UINT EN_MAXTEXT = 0x0501;
constexpr UINT EM_GETSEL = WM_USER + 0;
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_LIMITTEXT = WM_USER + 21;  // wParam: characters, 0 the largest limit

// List box notifications, messages and answers.
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT LB_ADDSTRING = WM_USER + 1;     // lParam: text; answers the index
constexpr UINT LB_INSERTSTRING = WM_USER + 2;  // wParam: index (-1 the end); lParam: text
constexpr UINT LB_DELETESTRING = WM_USER + 3;  // wParam: index; answers the count left; the
                                               // selection goes with its item
constexpr UINT LB_RESETCONTENT = WM_USER + 5;
constexpr UINT LB_SETSEL = WM_USER + 6;
constexpr UINT LB_SETCURSEL = WM_USER + 7;  // wParam: index, -1 none
constexpr UINT LB_GETSEL = WM_USER + 8;
constexpr UINT LB_GETCURSEL = WM_USER + 9;  // LB_ERR when nothing is selected
constexpr UINT LB_GETTEXT = WM_USER + 10;   // wParam: index; lParam: buffer; answers length
constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
constexpr UINT LB_GETCOUNT = WM_USER + 12;
constexpr UINT LB_SELECTSTRING = WM_USER + 13;  // wParam: start after (-1 all); lParam: prefix
constexpr UINT LB_GETTOPINDEX = WM_USER + 15;
constexpr UINT LB_FINDSTRING = WM_USER + 16;  // as LB_SELECTSTRING without selecting
constexpr UINT LB_SETTOPINDEX = WM_USER + 24;
constexpr UINT LB_FINDSTRINGEXACT = WM_USER + 35;
constexpr LRESULT LB_OKAY = 0;
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;

// Combo box notifications, messages and answers.
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DBLCLK = 2;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CB_GETEDITSEL = WM_USER + 0;
constexpr UINT CB_LIMITTEXT = WM_USER + 1;
constexpr UINT CB_SETEDITSEL = WM_USER + 2;
constexpr UINT CB_ADDSTRING = WM_USER + 3;  // lParam: text; answers the index
constexpr UINT CB_DELETESTRING = WM_USER + 4;
constexpr UINT CB_GETCOUNT = WM_USER + 6;
constexpr UINT CB_GETCURSEL = WM_USER + 7;  // CB_ERR when nothing is selected
constexpr UINT CB_GETLBTEXT = WM_USER + 8;  // wParam: index; lParam: buffer; answers length
constexpr UINT CB_GETLBTEXTLEN = WM_USER + 9;
constexpr UINT CB_INSERTSTRING = WM_USER + 10;
constexpr UINT CB_RESETCONTENT = WM_USER + 11;
constexpr UINT CB_FINDSTRING = WM_USER + 12;    // wParam: start after (-1 all); lParam: prefix
constexpr UINT CB_SELECTSTRING = WM_USER + 13;  // selects the first item that begins with the
                                                // text, letter case ignored; answers its index
constexpr UINT CB_SETCURSEL = WM_USER + 14;     // wParam: index, -1 none
constexpr UINT CB_SHOWDROPDOWN = WM_USER + 15;
constexpr UINT CB_FINDSTRINGEXACT = WM_USER + 24;
constexpr LRESULT CB_OKAY = 0;
constexpr LRESULT CB_ERR = -1;
constexpr LRESULT CB_ERRSPACE = -2;

// Static messages: the picture of an SS_ICON static.
constexpr UINT STM_SETICON = WM_USER + 0;
constexpr UINT STM_GETICON = WM_USER + 1;

// Dialog messages.
constexpr UINT DM_GETDEFID = WM_USER + 0;  // answers MAKELONG(id, DC_HASDEFID)
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;

constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return WPARAM(MAKELONG(lo, hi)); }

// The dialog procedure: TRUE when it handled the message. WM_INITDIALOG comes once, after every
// control exists and before the dialog shows, with the creation parameter in lParam; answering
// TRUE gives the focus to the first control with WS_TABSTOP.
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

// Runs the dialog modally: its own message loop (timers, posted messages and painting go on)
// until EndDialog. Answers the result given to EndDialog, or -1 when the template is missing.
// The dialog is modal and has the keyboard from the moment it shows (WS_VISIBLE or not). The
// owner's top-level window is disabled meanwhile (IsWindowEnabled, WM_ENABLE) and enabled again
// by EndDialog. Once the loop ends the dialog window is destroyed.
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
int DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                           DLGPROC proc, LPARAM param);
// Creates the dialog without running it (hidden unless its template has WS_VISIBLE). Null when
// the template is missing. DestroyWindow ends it.
HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                               DLGPROC proc, LPARAM param);
// Ends a modal dialog: its loop returns result once the current message is handled. The
// dialog hides at once; its controls can still be read until its loop has returned.
BOOL EndDialog(HWND dialog, int result);
BOOL IsDialogWindow(HWND hwnd);

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int maxCount);  // answers length copied
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks checkId and clears every other button from firstId to lastId.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);

// Dialog units of the dialog's font to pixels (left and right by the width unit, top and
// bottom by the height unit).
BOOL MapDialogRect(HWND dialog, RECT* r);
// The default procedure of dialogs: WM_CLOSE becomes the command IDCANCEL, DM_GETDEFID answers
// the default push button.
LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
