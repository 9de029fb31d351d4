#include "forecast/impressions/WinImpRepartitionEquipePedagogique.h"

#include "forecast/ui/WinAffRepartitionEquipePedagogique.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"

namespace zem::WinImpRepartitionEquipePedagogique {

namespace {

namespace EEq = WinAffRepartitionEquipePedagogique;
using Traduction::Traduire;

const Traduction::TTexte TextesImpEquipe[] = {
    {"FicImpRepartitionEquipePedagogiqueEleves", " élèves) "},
};

using LignesImpression::Coupe;

const char* const TitresEquipe[] = {
    "FicAffRepartitionEquipePedagogiqueMatiere", "FicAffRepartitionEquipePedagogiqueEnseignant",
    "FicAffRepartitionEquipePedagogiqueDiscipline", "FicAffRepartitionEquipePedagogiqueHeures",
    "FicAffRepartitionEquipePedagogiqueME"};

// The three lines of a class's heading: the heading, a blank line (the
// heading is drawn two lines high) and the column titles.
void AjouterEntete(TLignesEquipe& lignes, std::uint32_t classe, bool suite) {
  TLigneEquipe e;
  e.Genre = 0;
  e.Entete = EnteteClasse(classe, suite);
  lignes.Ajouter(std::move(e));
  lignes.Ajouter();
  TLigneEquipe t;
  t.Genre = 1;
  t.Matiere = Coupe(Traduire(TitresEquipe[0]), 50);
  t.Enseignant = Coupe(Traduire(TitresEquipe[1]), 50);
  t.Discipline = Coupe(Traduire(TitresEquipe[2]), 50);
  t.Heures = Coupe(Traduire(TitresEquipe[3]), 6);
  t.Modalite = Coupe(Traduire(TitresEquipe[4]), 6);
  lignes.Ajouter(std::move(t));
}

TLigneEquipe LigneEquipe(const EEq::TLigneEquipe& x) {
  TLigneEquipe l;
  l.Genre = 2;
  // As on the display: a subject's name on its own row or on its total, not
  // repeated on each of its services.
  l.Matiere = x.EstDetail ? std::string() : Coupe(EEq::TEquipe::TexteMatiereEquipe(x), 50);
  l.Modalite = Coupe(EEq::TEquipe::TexteModaliteEquipe(x), 6);
  l.Enseignant = Coupe(EEq::TEquipe::TexteEnseignantEquipe(x), 50);
  l.Discipline = Coupe(EEq::TEquipe::TexteDisciplineEquipe(x, true), 50);
  l.Heures = Coupe(EEq::TEquipe::TexteHeuresEquipe(x), 6);
  l.PlusieursServices = x.EstDetail;
  l.TotalMatiere = x.ServiceRepartition == 0;
  return l;
}

}  // namespace

std::string EnteteClasse(std::uint32_t classe, bool suite) {
  std::string t = WinClasse::Unite().DeLArticle(classe, [] {
    std::string n = WinClasse::Unite().Tampon()->Nom.str();
    n += " (";
    n += WinClasse::TexteEffectifClasseCourante();
    n += Traduire("FicImpRepartitionEquipePedagogiqueEleves");
    n += WinClasse::NiveauClasseCourante();
    return n;
  });
  t = Coupe(t, 50);
  return suite ? LignesImpression::Suite(t, 50) : t;
}

bool ConstruireLignes(const std::vector<std::uint32_t>& classes, int colonneTri,
                      bool uneClasseParPage, TLignesEquipe& lignes) {
  const int l = lignes.LignesParPage();
  if (l <= 0) return false;
  EEq::TEquipe equipe;
  for (const std::uint32_t classe : classes) {
    equipe.Remplir(classe);
    equipe.CalculerCles(colonneTri);
    const auto s = static_cast<int>(equipe.Lignes().size());
    // A class without a team prints nothing, not even a page's end.
    if (s == 0) continue;
    // A class that fits on a page starts on a new one rather than be cut.
    if (s + 4 < l && lignes.SautNecessaire(s + 4)) lignes.CompleterPage();
    if (lignes.SautNecessaire(3)) lignes.CompleterPage();
    AjouterEntete(lignes, classe, false);
    for (const EEq::TLigneEquipe& x : equipe.Lignes()) {
      lignes.Ajouter(LigneEquipe(x));
      if (lignes.SautNecessaire(0)) {
        lignes.CompleterPage();
        AjouterEntete(lignes, classe, true);
      }
    }
    TLigneEquipe total;
    total.Genre = 3;
    total.Total = Coupe(equipe.TexteTotalEquipe(), 6);
    lignes.Ajouter(std::move(total));
    if (uneClasseParPage)
      lignes.CompleterPage();
    else
      lignes.Ajouter();
  }
  return true;
}

void Initialiser() { Traduction::AjouterTextes(TextesImpEquipe); }

}  // namespace zem::WinImpRepartitionEquipePedagogique
