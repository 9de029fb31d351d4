/*
 * Runs a print's procedure under a wait window, through the routine installed in Services if there
 * is one, else under a window created by the core. TPublication holds the window in courante,
 * where the page loop finds it through PatienceCourante. Initialiser empties Services, so it has
 * to run before a print window installs its routine there.
 */
#include "print/framework/PatieImp.h"

#include "framework/Crochets.h"
#include "framework/Traduction.h"

namespace zem::PatieImp {

namespace {

const Traduction::TTexte TextesPatieImp[] = {
    {"PatieImpInterrompre", "Interrompre"},
    {"PatieImpVraimentInterrompre", "Voulez-vous vraiment interrompre l'impression ?"},
    {"patieimpG", "Génération des fichiers en cours"},
};

TFenetrePatience* courante = nullptr;

}  // namespace

// The window published before is remembered, so a print nested in another gives the outer window
// back when it ends.
TPublication::TPublication(TFenetrePatience& fenetre) : precedente_(courante) {
  courante = &fenetre;
}

TPublication::~TPublication() { courante = precedente_; }

void PatienterImpression(const std::string& Message, const TProcedure& Procedure, bool AvecJauge,
                         bool AvecInterruption) {
  if (Services.PatienterImpression) {
    Services.PatienterImpression(Message, Procedure, AvecJauge, AvecInterruption);
    return;
  }
  TXePatienceOptions options;
  if (!AvecJauge) options.Inclure(XePOInfinie);
  if (AvecInterruption) options.Inclure(XePOAvecInterruption);
  std::unique_ptr<TFenetrePatience> fenetre = Patience::CreerFenetrePatience(Message, options);
  Patience::TTraitementEnCours traitement;
  TAffichagePatience affichage(*fenetre);
  // Declared last, so destroyed first: the pointer is withdrawn before the window it names is
  // freed.
  TPublication publication(*fenetre);
  Procedure();
}

TFenetrePatience* PatienceCourante() { return courante; }

void Initialiser() {
  Traduction::AjouterTextes(TextesPatieImp);
  Crochets::Declarer("PatieImp::Services", "zem_print_dessin", Services,
                     {ZEM_CROCHET(TServicesPatieImp, PatienterImpression, "PatieImpFenetre",
                                  "PatienceZEM")});
  Services = TServicesPatieImp{};
  courante = nullptr;
}

}  // namespace zem::PatieImp
