/* Kelvora annotation dialogs: the functions a host calls.
 *
 * Every function shows a modal dialog owned by the calling thread's active
 * window and returns the composed dimension code as a NUL-terminated GBK
 * string in a block of the process heap, or NULL when the user cancelled or
 * anything failed. The caller owns the block and frees it with
 *     HeapFree(GetProcessHeap(), 0, block);
 * The module keeps no pointer to it.
 *
 * The functions that take a string take a reference to the host's string
 * object (one pointer to its characters, as the shared string class lays it
 * out: the characters follow the class's header, whose length the module
 * reads at most); the module copies it and never changes it. In C, keep the
 * header and the characters together and pass the address of a variable that
 * holds the pointer to the characters (see KelvoraHostStringData).
 */
#ifndef KELVORA_H
#define KELVORA_H

#ifndef __cplusplus
#include <stddef.h> /* wchar_t */
#endif

#ifdef __cplusplus
extern "C" {
#endif

#ifndef KELVORA_API
#define KELVORA_API __declspec(dllimport)
#endif

/* A host string object: a pointer to NUL-terminated characters (taken by the
   exports with a string argument, declared with their dialogs). */
typedef struct KelvoraHostString { const char* pszText; } KelvoraHostString;

#if defined(_WIN64)
/* The 64-bit string class's header before the characters (24 bytes): its
   string manager (any object of the host's: the module only checks that it
   is one), length and allocated length in bytes, NUL not counted, reference
   count (-1: a string never freed) and padding. A C host's string, e.g.:
       static struct { KelvoraHostStringData header; char text[8]; } data =
           {{&data, 7, 7, -1, 0}, "{WH12*}"};
       KelvoraHostString code = {data.text};  */
typedef struct KelvoraHostStringData {
    void* pStringMgr; int nDataLength; int nAllocLength; long nRefs; int nPadding;
} KelvoraHostStringData;
#else
/* The string class's header before the characters: reference count (-1: a
   string never freed), length and allocated length in bytes, NUL not counted.
   A C host's string, e.g.:
       static struct { KelvoraHostStringData header; char text[8]; } data = {{-1, 7, 7}, "{WH12*}"};
       KelvoraHostString code = {data.text};  */
typedef struct KelvoraHostStringData { long nRefs; int nDataLength; int nAllocLength; } KelvoraHostStringData;
#endif

KELVORA_API char* CallBenchMarkDlg(void);                 /* ordinal 1: datum symbol */
KELVORA_API char* CallRoughSignDlg(void);                 /* ordinal 2: surface roughness */
KELVORA_API char* CallShapePositionDlg(void);             /* ordinal 3: geometric tolerance frame */
KELVORA_API char* CallToleranceDlg(void);                 /* ordinal 4: dimension tolerance, code form */
KELVORA_API char* CallWeldingDlg(void);                   /* ordinal 6: welding symbol */
/* Ordinals 7 and 8: dimension tolerance as a label text with the given basic
   size; 8 reads the CAD host's data files. */
KELVORA_API char* __stdcall CallToleranceDlgWithBaseDim(const KelvoraHostString* baseSize);
KELVORA_API char* __stdcall CallToleranceDlgWithBaseDimForPravik(const KelvoraHostString* baseSize);
KELVORA_API char* CallToleranceDlgForLunet(void);         /* ordinal 9: as 4, product-data host's files */
KELVORA_API char* CallShapePositionDlgForLunet(void);     /* ordinal 10: the same, tables of lunet.txt */
/* Ordinal 5: re-editing a stored code. The dialog of the code's family (by its
   second character) opens with its defaults and OK returns the new code; a code
   of another family comes back unchanged in a new block; a code shorter than
   5 bytes and cancel give NULL. */
KELVORA_API char* __stdcall EditDimensionCode(const KelvoraHostString* code);
/* Ordinals 11-47 are the registry class for 32-bit hosts of the Microsoft
   compiler; the 64-bit module has none. */
/* Ordinal 48: re-editing with the code's own values. As ordinal 5, but the
   dialog opens filled from the code, so that OK without a change returns the
   same code; welding codes open the welding dialog too. A code its family
   cannot read opens the dialog with its defaults. */
KELVORA_API char* __stdcall EditDimensionCodeWithValues(const KelvoraHostString* code);

/* Ordinals 49-59: the same for hosts whose texts are UTF-16, in the order of
   ordinals 1-10 and 48. Each does what its twin does; arguments are
   NUL-terminated UTF-16 (NULL is the empty text) and the code comes back as
   NUL-terminated UTF-16 in a block of the process heap (free it with HeapFree),
   or NULL. The module converts through code page 936 whatever the system's
   code page: a code with a character that code page cannot hold opens its
   dialog with the defaults, such a size is no number (the dialog shows a "?"
   for each character), and a text of no family comes back exactly as given. */
KELVORA_API wchar_t* __stdcall CallBenchMarkDlgW(void);
KELVORA_API wchar_t* __stdcall CallRoughSignDlgW(void);
KELVORA_API wchar_t* __stdcall CallShapePositionDlgW(void);
KELVORA_API wchar_t* __stdcall CallToleranceDlgW(void);
KELVORA_API wchar_t* __stdcall EditDimensionCodeW(const wchar_t* code);
KELVORA_API wchar_t* __stdcall CallWeldingDlgW(void);
KELVORA_API wchar_t* __stdcall CallToleranceDlgWithBaseDimW(const wchar_t* baseSize);
KELVORA_API wchar_t* __stdcall CallToleranceDlgWithBaseDimForPravikW(const wchar_t* baseSize);
KELVORA_API wchar_t* __stdcall CallToleranceDlgForLunetW(void);
KELVORA_API wchar_t* __stdcall CallShapePositionDlgForLunetW(void);
KELVORA_API wchar_t* __stdcall EditDimensionCodeWithValuesW(const wchar_t* code);

#ifdef __cplusplus
}
#endif

#endif /* KELVORA_H */
