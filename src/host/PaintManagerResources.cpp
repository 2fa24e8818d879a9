// Resources the host keeps for its window: background image, skin images
// and fonts.
#include "SarvUI/host/PaintManager.h"
#include "HostExtras.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"
#include <shlwapi.h>
#include <memory>

namespace SarvUI {

namespace {

// Both font paths, GDI+ in AddTempFont and GDI in AddGDITempFont, look resources up under this
// type, so a font stored under another type is not found.
const wchar_t kFontResourceType[] = L"ttf";
const UINT kLibraryFontId = 106;

// The bytes of a resource of the library's own module; they live as long as
// the module, so nothing is released.
bool FindLibraryResource(UINT id, const wchar_t* type, const void*& data, DWORD& size)
{
    HMODULE module = Manager::GetLibraryInstance();
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (!found)
        return false;
    // The outputs are written only once the resource is found. An empty resource counts as a
    // failure, so a true result means a non-null pointer and at least one byte.
    size = ::SizeofResource(module, found);
    HGLOBAL loaded = ::LoadResource(module, found);
    data = loaded ? ::LockResource(loaded) : nullptr;
    return data && size > 0;
}

// Fills the record's geometry from its image; a count below 1 counts as 1.
void MeasureRecord(ImgResInfo& record, int cellCount)
{
    // The clamp also guards the division below. That division drops the remainder: an image 100
    // pixels wide with 3 cells gives a cell width of 33, and the last pixel column belongs to no
    // cell.
    record.cellCount = cellCount < 1 ? 1 : cellCount;
    record.height = static_cast<int>(record.image->GetHeight());
    record.cellWidth = static_cast<int>(record.image->GetWidth()) / record.cellCount;
}

// Deletes the records and, through their destructor, the images. The caller holds the lock that
// guards the map, and pointers to these records handed out earlier are invalid afterwards.
template <class Map> void DeleteRecords(Map& map)
{
    for (auto& entry : map)
        delete entry.second;
    map.clear();
}

} // namespace

// The record owns its image, so code that got the image from a record must not delete it.
ImgResInfo::~ImgResInfo() { delete image; }

void PaintManager::InitFonts()
{
    // With an empty folder the path would be relative and resolve against the current directory,
    // hence the check below. A missing file is no error: FindTempFont then falls back to an
    // installed family.
    CString folder = Manager::GetExeFolder();
    CString file = folder + L"font\\Arial.ttf";
    if (!folder.IsEmpty() && ::PathFileExistsW(file))
        AddTempFont(L"Arial", file.GetString());
    AddGDITempFont(kLibraryFontId);
}

void PaintManager::ReleaseBackImage()
{
    delete m_pBackImage;
    m_pBackImage = nullptr;
    // The background cache is keyed by the image pointer and this serial. A new image may be
    // allocated at the address of the old one, and then only the serial shows that the cached
    // picture is stale.
    ++m_uBackImageSerial;
    m_szBackImage.cx = m_szBackImage.cy = 0;
}

// Drops skin images and fonts only; the background image goes through ReleaseBackImage.
void PaintManager::ReleaseResources()
{
    ClearImgResInfo();
    ClearTempFont();
}

// --- background image ---------------------------------------------------------

// Mode 0: the image at its own size from the top-left corner; mode 1: a
// nine-grid stretched over the client area; other modes: no image.
void PaintManager::DrawBackImage(Gdiplus::Graphics& graphics, CRect client)
{
    if (!m_pBackImage)
        return;
    // The size is passed explicitly because GDI+ would otherwise scale the image by its stored
    // resolution. The client rectangle plays no part in this mode.
    if (m_nBackMode == BACK_MODE_NORMAL)
        graphics.DrawImage(m_pBackImage, 0, 0, m_szBackImage.cx, m_szBackImage.cy);
    else if (m_nBackMode == BACK_MODE_FRAME)
        MRender::DrawImageFrame(graphics, m_pBackImage, client, 0, 0, m_szBackImage.cx, m_szBackImage.cy,
                                m_nBackModeParam);
}

namespace {
// Takes a freshly loaded image as the background; false when there is none.
bool AdoptBackImage(Gdiplus::Image* image, Gdiplus::Image*& slot, SIZE& size)
{
    // The slot is overwritten without deleting what it held, so callers run ReleaseBackImage
    // first. With no image the slot stays null and DrawBackground fills with the plain colours.
    if (!image)
        return false;
    slot = image;
    size.cx = static_cast<LONG>(image->GetWidth());
    size.cy = static_cast<LONG>(image->GetHeight());
    return true;
}
} // namespace

// The old image goes before the new one is loaded, so a failed load returns 0 and leaves no
// background image.
int PaintManager::LoadBKImage(CString file)
{
    ReleaseBackImage();
    return AdoptBackImage(MRender::LoadImageFromFile(Manager::GetSkinPath(file)), m_pBackImage, m_szBackImage);
}

int PaintManager::LoadBKImage(UINT id, CString type)
{
    // The resource comes from the application's module, not from the library's as the built-in
    // font does.
    ReleaseBackImage();
    return AdoptBackImage(MRender::LoadImageFromIDResource(id, type, Manager::GetInstance()), m_pBackImage,
                          m_szBackImage);
}

// --- skin images -------------------------------------------------------------

ImgResInfo* PaintManager::AddImgResInfo(const wchar_t* file, int cellCount)
{
    if (!file || !*file)
        return nullptr;
    // Held across the load, so two threads asking for the same file cannot both load it and
    // overwrite each other's record.
    ScopedLock lock(m_csImageRes);
    // The key is the name as passed, not the resolved path. The cell count matters only on the
    // first load: a 200 pixel image first added with 4 cells keeps a cell width of 50 even if a
    // later call asks for 2.
    auto found = m_mapImageFiles.find(CString(file));
    if (found != m_mapImageFiles.end())
        return found->second;

    // A failed load frees the record here and caches nothing, so the next call tries again.
    std::unique_ptr<ImgResInfo> record(new ImgResInfo);
    record->fileName = file;
    record->image = MRender::LoadImageFromFile(Manager::GetSkinPath(file));
    if (!record->image)
        return nullptr;
    MeasureRecord(*record, cellCount);
    ImgResInfo* stored = record.release();
    m_mapImageFiles[stored->fileName] = stored;
    return stored;
}

ImgResInfo* PaintManager::AddImgResInfo(UINT id, CString type, int cellCount, int fromApp)
{
    // The same id can name different pictures in the two modules, hence two maps. Within a map the
    // id alone is the key; the type is used only for loading.
    std::map<UINT, ImgResInfo*>& cache = fromApp ? m_mapAppImages : m_mapLibImages;
    HINSTANCE module = fromApp ? Manager::GetInstance() : Manager::GetLibraryInstance();
    ScopedLock lock(m_csImageRes);
    auto found = cache.find(id);
    if (found != cache.end())
        return found->second;

    std::unique_ptr<ImgResInfo> record(new ImgResInfo);
    record->resourceId = id;
    record->image = MRender::LoadImageFromIDResource(id, type, module);
    if (!record->image)
        return nullptr;
    MeasureRecord(*record, cellCount);
    ImgResInfo* stored = record.release();
    cache[id] = stored;
    return stored;
}

// Compares pointers only and never reads through the argument. A match means that a record owns
// the image and will delete it.
int PaintManager::IsCachedImage(const Gdiplus::Image* image)
{
    if (!image)
        return 0;
    ScopedLock lock(m_csImageRes);
    // The map's own value_type has a const key; a pair written with a plain CString key would make
    // the loop copy every entry.
    for (const std::map<CString, ImgResInfo*>::value_type& entry : m_mapImageFiles)
        if (entry.second->image == image)
            return 1;
    for (const std::map<UINT, ImgResInfo*>* cache : {&m_mapAppImages, &m_mapLibImages})
        for (const std::map<UINT, ImgResInfo*>::value_type& entry : *cache)
            if (entry.second->image == image)
                return 1;
    return 0;
}

void PaintManager::ClearImgResInfo()
{
    // Shared looks were drawn from these images.
    if (m_pExtras)
        m_pExtras->looks.Clear();
    ScopedLock lock(m_csImageRes);
    DeleteRecords(m_mapImageFiles);
    DeleteRecords(m_mapAppImages);
    DeleteRecords(m_mapLibImages);
}

// --- fonts -------------------------------------------------------------------

Gdiplus::FontFamily* PaintManager::AddTempFont(const wchar_t* name, const wchar_t* file)
{
    if (!name || !file || !*file)
        return nullptr;
    // The name is only the cache key and is not compared with the family name inside the font
    // file.
    std::unique_ptr<Gdiplus::PrivateFontCollection> collection(new Gdiplus::PrivateFontCollection);
    if (collection->AddFontFile(file) != Gdiplus::Ok)
        return nullptr;
    return StoreCollectionFamily(name, collection.release());
}

Gdiplus::FontFamily* PaintManager::AddTempFont(const wchar_t* name, UINT id)
{
    const void* data = nullptr;
    DWORD size = 0;
    if (!name || !FindLibraryResource(id, kFontResourceType, data, size))
        return nullptr;
    std::unique_ptr<Gdiplus::PrivateFontCollection> collection(new Gdiplus::PrivateFontCollection);
    if (collection->AddMemoryFont(data, static_cast<INT>(size)) != Gdiplus::Ok)
        return nullptr;
    return StoreCollectionFamily(name, collection.release());
}

// Takes the collection's first family and caches it under `name` together
// with the collection, which must outlive the family. Takes ownership of
// the collection in every case.
Gdiplus::FontFamily* PaintManager::StoreCollectionFamily(const wchar_t* name,
                                                         Gdiplus::PrivateFontCollection* collection)
{
    // Owned from the first line, so each early return below deletes the collection.
    std::unique_ptr<Gdiplus::PrivateFontCollection> owned(collection);
    if (owned->GetFamilyCount() < 1)
        return nullptr;
    // Declared after the collection, so on an early return it is destroyed first, as the family
    // must be.
    std::unique_ptr<Gdiplus::FontFamily> family(new Gdiplus::FontFamily);
    INT found = 0;
    if (owned->GetFamilies(1, family.get(), &found) != Gdiplus::Ok || found < 1 ||
        family->GetLastStatus() != Gdiplus::Ok)
        return nullptr;

    TempFont entry = {family.release(), owned.release()};
    ScopedLock lock(m_csTempFonts);
    auto it = m_mapTempFonts.find(CString(name));
    if (it != m_mapTempFonts.end()) {
        // The replaced family was handed out: it stays valid until ClearTempFont.
        m_vecRetiredFonts.push_back(it->second);
        it->second = entry;
    } else {
        m_mapTempFonts[CString(name)] = entry;
    }
    // The cache keeps ownership: callers must not delete the family or use it after ClearTempFont.
    return entry.family;
}

// Also serves families stored by FindTempFont, whose collection is null; deleting null does
// nothing.
void PaintManager::DeleteTempFont(TempFont& font)
{
    delete font.family; // the family first: it refers into the collection
    delete font.collection;
    font.family = nullptr;
    font.collection = nullptr;
}

Gdiplus::FontFamily* PaintManager::FindTempFont(const wchar_t*)
{
    // Every control of the process draws in the one process-wide font.
    CString fontName = Manager::GetFontName();
    // Held through creation and storing, so two threads cannot both create the family and lose one
    // of the two in the map.
    ScopedLock lock(m_csTempFonts);
    auto found = m_mapTempFonts.find(fontName);
    if (found != m_mapTempFonts.end())
        return found->second.family;
    if (fontName.IsEmpty())
        return nullptr;
    // Without a collection GDI+ searches the installed fonts. A failure is not cached, so a font
    // that is still missing is looked up again on each call.
    std::unique_ptr<Gdiplus::FontFamily> family(new Gdiplus::FontFamily(fontName.GetString()));
    if (family->GetLastStatus() != Gdiplus::Ok || !family->IsAvailable())
        return nullptr;
    TempFont entry = {family.release(), nullptr};
    m_mapTempFonts[fontName] = entry;
    return entry.family;
}

void PaintManager::AddGDITempFont(UINT id)
{
    const void* data = nullptr;
    DWORD size = 0;
    if (!FindLibraryResource(id, kFontResourceType, data, size))
        return;
    DWORD count = 0;
    // Registers the font with GDI for this process only. The count is required by the call but not
    // used; the handle is kept because ClearTempFont needs it to remove the font.
    HANDLE handle = ::AddFontMemResourceEx(const_cast<void*>(data), size, nullptr, &count);
    if (!handle)
        return;
    ScopedLock lock(m_csTempFonts);
    m_vecGDIFonts.push_back(handle);
}

void PaintManager::ClearTempFont()
{
    // The containers are swapped out under the lock and emptied after it is released, so other
    // threads do not wait for the deletions and find only empty containers. A second call finds
    // nothing to free.
    std::map<CString, TempFont> fonts;
    std::vector<TempFont> retired;
    std::vector<HANDLE> handles;
    {
        ScopedLock lock(m_csTempFonts);
        fonts.swap(m_mapTempFonts);
        retired.swap(m_vecRetiredFonts);
        handles.swap(m_vecGDIFonts);
    }
    for (auto& entry : fonts)
        DeleteTempFont(entry.second);
    for (auto& entry : retired)
        DeleteTempFont(entry);
    for (HANDLE handle : handles)
        ::RemoveFontMemResourceEx(handle);
}

} // namespace SarvUI
