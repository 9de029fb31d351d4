// The files of the reference lists: subjects, civilities, cities,
// disciplines, sites, weightings, alternations, the week letters, modalities,
// levels, course labels, public holidays, absence reasons, places of birth,
// countries and the two regimes. All records are written, in index 3 order;
// IDENT is the position in that index (the cities' is their Ident, which the
// guardians' file refers to).

#include <memory>

#include "exchange/text/Zem2DBase.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"

namespace zem::Zem2DBase {
namespace {

using F = TFichierDBase;
// Every DeTable file below is numbered in this index. The Position function in
// Zem2DBaseRessources.cpp passes a literal 3 to look up the same records, so both must name the
// same index; otherwise columns such as CIVILITE, DISCIPLINE or MATIERE would point at the wrong
// rows.
constexpr std::uint32_t Index3 = 3;

// The file of a table walked in index 3, every record written.
template <class Rec, class U, class R>
TFichierTamrel DeTable(const char* nom, std::vector<TColonneTamrel> colonnes, U& (*unite)(), R remplir) {
  // The table accessor is handed over as a function and is not called here. No filter is passed,
  // which is why the reference lists come out whole whichever establishment the run is for.
  return FichierDeTable<Rec>(nom, std::move(colonnes), unite, Index3, remplir);
}

// The week letters: weeks 1 to 52, "A" for a week of the base's week-A set.
TSourceLignes LignesSemaines() {
  // The count lives on the heap so that copies of the returned lambda advance one counter. Each
  // call of LignesSemaines makes a new one, so a new source starts again at week 1.
  auto semaine = std::make_shared<int>(0);
  return [semaine](F& f) {
    // The count is tested before it moves: the first call writes week 1, the 52nd writes week 52,
    // and the 53rd returns false without touching the record.
    if (*semaine >= 52) return false;
    ++*semaine;
    Nombre(f, "IDENT", *semaine);
    // The set is looked up in the current base as each line is written. A week missing from it
    // becomes "B", so an empty set gives 52 lines of "B".
    Texte(f, "PERIODE", WinPreference::InfosBaseCourante().SemainesQ1.Contient(*semaine) ? "A" : "B");
    return true;
  };
}

// In each entry the type letter of a column goes with the helper that fills it: 'N' with Nombre,
// 'C' with Texte, 'D' with Date. Columns are filled by name, so a renamed column must be renamed
// both in the list and in the lambda.
std::vector<TFichierTamrel> ConstruireNomenclatures() {
  std::vector<TFichierTamrel> v;
  v.push_back(DeTable<TMatiere>(
      "ZEM_MATIERE.DBF",
      {{"IDENT", 'N', 6}, {"CODE", 'C', 6}, {"LIBELLE", 'C', 30}, {"MH", 'N', 10}, {"COULEUR", 'N', 10}},
      WinMatiere::Unite, [](const TMatiere& r, std::uint32_t rang, F& f) {
        // Constraints, absences and teachers' subjects refer to a subject by this number.
        Nombre(f, "IDENT", rang);
        Texte(f, "CODE", r.Code.vue());
        Texte(f, "LIBELLE", r.Libelle.vue());
        // The stored maximum is counted in places, so it is converted before it goes out, as the
        // MH columns of teachers and classes are.
        Nombre(f, "MH", MinutesDePlaces(r.MaxHeures));
        // Ten digits hold any unsigned 32-bit number, the largest being 4294967295.
        Nombre(f, "COULEUR", r.CouleurMatiere);
      }));
  v.push_back(DeTable<TCivilite>("ZEM_CIVILITE.DBF", {{"IDENT", 'N', 6}, {"NOM", 'C', 5}},
                                 WinCivilite::Unite, [](const TCivilite& r, std::uint32_t rang, F& f) {
                                   Nombre(f, "IDENT", rang);
                                   Texte(f, "NOM", r.Libelle.vue());
                                 }));
  v.push_back(DeTable<TVille>("ZEM_VILLE.DBF", {{"IDENT", 'N', 6}, {"LIBELLE", 'C', 30}}, WinVille::Unite,
                              [](const TVille& r, std::uint32_t, F& f) {
                                // The rank parameter is left unnamed because the number comes from
                                // the record itself, so these values need not follow the order of
                                // the lines.
                                Nombre(f, "IDENT", r.Ident);
                                Texte(f, "LIBELLE", r.Libelle.vue());
                              }));
  v.push_back(DeTable<TDiscipline>(
      "ZEM_DISCIPLINE.DBF", {{"IDENT", 'N', 6}, {"CODE", 'C', 8}, {"LIBELLE", 'C', 15}},
      WinDiscipline::Unite, [](const TDiscipline& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        // CODE is filled from the record's Nom, while LIBELLE takes the field of the same name.
        Texte(f, "CODE", r.Nom.vue());
        Texte(f, "LIBELLE", r.Libelle.vue());
      }));
  v.push_back(DeTable<TSite>("ZEM_SITE.DBF", {{"IDENT", 'N', 6}, {"LIBELLE", 'C', 30}}, WinSite::Unite,
                             [](const TSite& r, std::uint32_t rang, F& f) {
                               // The SITE column of the rooms' file refers to this number.
                               Nombre(f, "IDENT", rang);
                               Texte(f, "LIBELLE", r.Nom.vue());
                             }));
  v.push_back(DeTable<TPonderation>("ZEM_PONDERATION.DBF", {{"IDENT", 'N', 6}, {"VALEUR", 'N', 4}},
                                    WinPonderation::Unite,
                                    [](const TPonderation& r, std::uint32_t rang, F& f) {
                                      Nombre(f, "IDENT", rang);
                                      Nombre(f, "VALEUR", r.Valeur);
                                    }));
  v.push_back(DeTable<TAlternance>(
      "ZEM_ALTERNANCE.DBF", {{"IDENT", 'N', 6}, {"CODE", 'C', 3}, {"NUMERATEUR", 'N', 2}},
      WinAlternance::Unite, [](const TAlternance& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Texte(f, "CODE", r.Code.vue());
        Nombre(f, "NUMERATEUR", r.Numerateur);
      }));
  // This list has no table behind it, so the entry is built by hand. LignesSemaines is stored as a
  // function and not called, which lets every writing of the file begin with a fresh count.
  v.push_back({"ZEM_PERIODE.DBF", {{"IDENT", 'N', 6}, {"PERIODE", 'C', 1}}, LignesSemaines});
  v.push_back(DeTable<TModalite>(
      "ZEM_MODALITE.DBF", {{"IDENT", 'N', 6}, {"CODE", 'C', 2}, {"LIBELLE", 'C', 15}}, WinModalite::Unite,
      [](const TModalite& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Texte(f, "CODE", r.Code.vue());
        Texte(f, "LIBELLE", r.Libelle.vue());
      }));
  v.push_back(DeTable<TNiveau>("ZEM_NIVEAU.DBF", {{"IDENT", 'N', 6}, {"LIBELLE", 'C', 10}}, WinNiveau::Unite,
                               [](const TNiveau& r, std::uint32_t rang, F& f) {
                                 // Groups, classes and the teachers' levels all refer to a level
                                 // by this number.
                                 Nombre(f, "IDENT", rang);
                                 Texte(f, "LIBELLE", r.Libelle.vue());
                               }));
  // The label's width is the size of one record in memory, as the marks
  // product has always read it.
  v.push_back(DeTable<TLibelleCours>(
      "ZEM_LIBELLECOURS.DBF",
      {{"IDENT", 'N', 6}, {"LIBELLE", 'C', static_cast<std::uint8_t>(sizeof(TLibelleCours))}},
      WinLibelleCours::Unite, [](const TLibelleCours& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        // The column follows sizeof(TLibelleCours), so adding a field to that record also changes
        // the layout of this file. The size is cast to one byte and must stay below 256: a record
        // of 260 bytes would give a width of 4.
        Texte(f, "LIBELLE", r.Libelle.vue());
      }));
  v.push_back(DeTable<TJourFerie>("ZEM_JOURFERIE.DBF", {{"IDENT", 'N', 6}, {"DEBUT", 'D', 8}, {"FIN", 'D', 8}},
                                  WinJourFerie::Unite, [](const TJourFerie& r, std::uint32_t rang, F& f) {
                                    Nombre(f, "IDENT", rang);
                                    Date(f, "DEBUT", r.DateDebut);
                                    Date(f, "FIN", r.DateFin);
                                  }));
  v.push_back(DeTable<TMotifAbsence>(
      "ZEM_MOTIFDABSENCE.DBF",
      {{"IDENT", 'N', 6}, {"MOTIF", 'C', 15}, {"LIBELLE", 'C', 25}, {"COULEUR", 'N', 10}},
      WinMotifAbsence::Unite, [](const TMotifAbsence& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        // The status is stored as an enumeration value and written as its text, not as a number.
        Texte(f, "MOTIF", TexteEnumeration(TEnumeration::StatutMotif, r.StatutMotif));
        Texte(f, "LIBELLE", r.Libelle.vue());
        Nombre(f, "COULEUR", r.CouleurMotif);
      }));
  v.push_back(DeTable<TLieu>("ZEM_LIEU.DBF", {{"NDEP", 'N', 6}, {"PAYS", 'C', 30}, {"LIBELLE", 'C', 30}},
                             WinLieu::Unite, [](const TLieu& r, std::uint32_t, F& f) {
                               // NDEP is the constant 0 on every line; the rank is not used, so a
                               // place has no number of its own in this file.
                               Nombre(f, "NDEP", 0);
                               // Two cases leave the country blank: a place with no country
                               // number, and a number that finds no record. The name is copied
                               // into the line, so this file does not depend on the numbering of
                               // countries.
                               const TPays* pays = r.Pays ? WinPays::Unite().Vue().Si(r.Pays) : nullptr;
                               Texte(f, "PAYS", pays ? pays->Nom.vue() : std::string_view());
                               Texte(f, "LIBELLE", r.Libelle.vue());
                             }));
  v.push_back(DeTable<TPays>("ZEM_PAYS.DBF", {{"CODE", 'C', 3}, {"NOM", 'C', 30}, {"NAT", 'C', 30}},
                             WinPays::Unite, [](const TPays& r, std::uint32_t, F& f) {
                               // Countries carry no IDENT column, as the places of birth name
                               // their country by text.
                               Texte(f, "CODE", r.Code.vue());
                               Texte(f, "NOM", r.Nom.vue());
                               Texte(f, "NAT", r.Nationalite.vue());
                             }));
  v.push_back(DeTable<TRegime>(
      "ZEM_REGIME.DBF", {{"NREG", 'N', 6}, {"LIBL", 'C', 40}, {"LIBC", 'C', 10}, {"CODEGEP", 'C', 2}},
      WinRegime::Unite, [](const TRegime& r, std::uint32_t rang, F& f) {
        // NREG plays the part that IDENT has in the other lists: it is the position in index 3.
        Nombre(f, "NREG", rang);
        Texte(f, "LIBL", r.LibelleLong.vue());
        Texte(f, "LIBC", r.LibelleCourt.vue());
        Texte(f, "CODEGEP", r.CodeGEP.vue());
      }));
  v.push_back(DeTable<TRegimeSortie>(
      "ZEM_REGIMESORTIE.DBF", {{"NREG", 'N', 6}, {"CODE", 'C', 3}, {"DESC", 'C', 255}},
      WinRegimeSortie::Unite, [](const TRegimeSortie& r, std::uint32_t rang, F& f) {
        Nombre(f, "NREG", rang);
        Texte(f, "CODE", r.Code.vue());
        Texte(f, "DESC", r.Description.vue());
      }));
  return v;
}

}  // namespace

// The list is built on the first call and then shared by reference for the rest of the program.
// C++ guarantees that this initialisation runs once, even when several threads arrive together.
const std::vector<TFichierTamrel>& FichiersNomenclatures() {
  static const std::vector<TFichierTamrel> fichiers = ConstruireNomenclatures();
  return fichiers;
}

}  // namespace zem::Zem2DBase
