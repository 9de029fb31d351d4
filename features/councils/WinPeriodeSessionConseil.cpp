/*
 * Describes the period table (fields, file layouts, name index, default rows, deletion cascade)
 * and gives that description to one static unit, through which rows are created, searched and
 * checked for use. Names pass through one helper that cuts them before they are stored or looked
 * up, so a long name finds the row it made. Default rows carry no mark of their own: they are
 * known by their translated text, which is why Initialiser registers the texts before it resets
 * the unit.
 */
#include "features/councils/WinPeriodeSessionConseil.h"

#include <utility>

#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/WinTraitement.h"

namespace zem::WinPeriodeSessionConseil {

namespace {

using P = TPeriodeSessionConseil;

const Traduction::TTexte Textes[] = {
    {"WinPeriodeSessionConseilControleContinu", "Contrôle continu"},
    {"WinPeriodeSessionConseilSemestre1", "Semestre 1"},
    {"WinPeriodeSessionConseilSemestre2", "Semestre 2"},
    {"WinPeriodeSessionConseilTrimestre1", "Trimestre 1"},
    {"WinPeriodeSessionConseilTrimestre2", "Trimestre 2"},
    {"WinPeriodeSessionConseilTrimestre3", "Trimestre 3"},
};

// The name a period of that text would have (cut to 20 characters).
ShortString<20> Nom(std::string_view texte) { return ShortString<20>(texte); }

// The translation is cut like a stored name before the comparison: a text of 25 characters would
// otherwise never match the 20 kept in the record.
bool EstNomParDefaut(const ShortString<20>& libelle) {
  for (const char* cle : ClesParDefaut)
    if (ComparerTexteLocale(libelle.str(), Nom(Traduction::Traduire(cle)).str(), true) == 0)
      return true;
  return false;
}

TDescriptionTable Description() {
  TDescripteur<P> t(NomTable, CodeTable, "PeriodeSessionConseil", "PeriodeSessionConseil",
                    "la periodeSessionConseil");
  t.Modificateur(ChampLibelle, &P::Libelle, TOptionsModificateur{.Mot = "LIBELLE"});
  t.MotsCommandes("PERIODESSESSIONCONSEIL", WinTraitement::TGenreMot::Feminin);
  t.Disposition(TailleFichier).Champ(&P::Ident, 0).Champ(&P::Libelle, 4).Zeros(25, 3);
  t.DispositionAncienFormat(21, AvantVersion(10)).Champ(&P::Libelle, 0);
  t.Index(IndexLibelle, true).Segment(&P::Libelle, Comparai::ComparaisonString);
  t.Decrire(DecrireLibelle, "Libelle", &P::Libelle);
  t.D.ChampsIdentification = {DecrireLibelle};
  t.D.ChampsLibelle = {DecrireLibelle};
  t.D.EstParDefaut = [](const void* a) { return EstNomParDefaut(static_cast<const P*>(a)->Libelle); };
  // The default period is found by the name under the first key, so the order of ClesParDefaut
  // matters here as well as at creation.
  t.D.AllerAuParDefaut = [] {
    return Unite().AllerALaCle(IndexLibelle, &P::Libelle,
                               Nom(Traduction::Traduire(ClesParDefaut[0])));
  };
  t.D.CreerParDefaut = [] {
    for (const char* cle : ClesParDefaut) {
      // The buffer is reset for each key so that nothing of the row just inserted carries over
      // into the next one.
      Unite().Initialiser(Unite().Tampon());
      Unite().Tampon()->Libelle = Nom(Traduction::Traduire(cle));
      InsererPeriodeSessionConseilCourante();
    }
  };
  // A deleted period gives its sessions the continuous-assessment period.
  t.Cascade("SESSIONCONSEIL.NumeroPeriodeSessionConseil");
  // A period whose name the target holds stands for that period.
  t.D.ClesDeFusion = {IndexLibelle};
  return std::move(t).Description();
}

}  // namespace

// Built at the first call. The lambdas in Description call Unite themselves, which works because
// they run later: a call during the building would enter this initialisation again.
TTableDe<TPeriodeSessionConseil>& Unite() {
  static TTableDe<TPeriodeSessionConseil> unite(Description());
  return unite;
}

bool CreerPeriodeSessionConseil(std::string_view libelle) {
  return Unite().Creer([&](void* a) { static_cast<P*>(a)->Libelle = Nom(libelle); });
}

bool ChercherPeriodeSessionConseilDeLibelle(std::string_view libelle) {
  return Unite().AllerALaCle(IndexLibelle, &P::Libelle, Nom(libelle));
}

bool EstPeriodeSessionConseilParDefautCourante() { return EstPeriodeSessionConseilParDefaut(); }

// Bits other than the two known ones are dropped before the question reaches the table.
std::uint32_t UtilisationPeriodeSessionConseilCourante(std::uint32_t drapeaux) {
  return Unite().Utilisations(drapeaux & (UtilisationParDefaut | UtilisationParSession));
}

bool EstPeriodeSessionConseilUtilisee() {
  return UtilisationPeriodeSessionConseilCourante(UtilisationParDefaut | UtilisationParSession) !=
         0;
}


void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinPeriodeSessionConseil
