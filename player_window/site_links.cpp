// Three header links open site pages in the system's web browser.
#include "common/site_addresses.h"
#include "common/site_helpers.h"
#include "player_window/frm_main.h"

namespace lanling::frm_main {

void Label7_Click(FormsRuntime& runtime, FormWindow&) {
  OpenExternalUrl(runtime, site_addresses::GamesSite);
}

void Label6_Click(FormsRuntime& runtime, FormWindow&) {
  OpenExternalUrl(runtime, site_addresses::RecommendationPage);
}

void Label4_Click(FormsRuntime& runtime, FormWindow&) {
  OpenExternalUrl(runtime, site_addresses::OfficialSiteRoot);
}

}  // namespace lanling::frm_main
