/*
 * Tells the reference-book host which maker builds the page for which kind of book. The makers
 * take a pointer to the host while the registered functions take a reference, so an adapter stands
 * between them.
 */
#include "refbooks/pages/ref_book_pages.h"

#include "refbooks/pages/sprav_koef_dlg.h"
#include "refbooks/pages/sprav_okato_dlg.h"
#include "refbooks/pages/sprav_okved_dlg.h"
#include "refbooks/pages/sprav_oktmo_dlg.h"
#include "refbooks/pages/sprav_othod_dlg.h"
#include "refbooks/pages/sprav_polyhon_dlg.h"
#include "refbooks/pages/sprav_topl_dlg.h"
#include "refbooks/pages/sprav_torg_dlg.h"
#include "refbooks/pages/sprav_voda_dlg.h"
#include "refbooks/pages/sprav_vozduh_dlg.h"
#include "ui/ref_book_host_dlg.h"

namespace ref_book_pages {

// Make is a template argument, so an instantiation is a plain function whose address can be
// registered with no state of its own. The pointer handed on is never null, and that is how the
// coefficient page's maker, for one, knows it builds a picker and not a tab.
template <std::unique_ptr<CChildPageDlg> (*Make)(const CRefBookHostDlg*)>
std::unique_ptr<CChildPageDlg> FromHost(const CRefBookHostDlg& host) {
  return Make(&host);
}

}  // namespace ref_book_pages

void RegisterRefBookPages() {
  using ref_book_pages::FromHost;
  RegisterRefBookPage(REFBOOK_AIR, &FromHost<&MakeSpravVozduhPage>);
  RegisterRefBookPage(REFBOOK_WATER, &FromHost<&MakeSpravVodaPage>);
  RegisterRefBookPage(REFBOOK_WASTE, &FromHost<&MakeSpravOthodPage>);
  RegisterRefBookPage(REFBOOK_FUEL, &FromHost<&MakeSpravToplPage>);
  RegisterRefBookPage(REFBOOK_OKATO, &FromHost<&MakeSpravOkatoPage>);
  RegisterRefBookPage(REFBOOK_COEFFICIENTS, &FromHost<&MakeSpravKoefPage>);
  RegisterRefBookPage(REFBOOK_OKTMO, &FromHost<&MakeSpravOktmoPage>);
  RegisterRefBookPage(REFBOOK_OKVED, &FromHost<&MakeSpravOkvedPage>);
  RegisterRefBookPage(REFBOOK_LANDFILLS, &FromHost<&MakeSpravPolyhonPage>);
  RegisterRefBookPage(REFBOOK_RECEIVERS, &FromHost<&MakeSpravTorgPage>);
}
