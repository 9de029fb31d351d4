/*
 * Registers the table of sent letters and gives access to it by recipient, by template and by
 * genre and date. One static table object, built from the description on first use, holds the
 * current letter that the text functions read. The walks all go through one routine that gathers
 * the letter numbers of an index key, then makes each letter current before calling the action.
 * Deleting a recipient's letters is such a walk with a deleting action. Names of archive files are
 * tested before they are joined to a folder.
 */
#include "model/relations/WinCourrierEnvoye.h"

#include <cmath>
#include <utility>
#include <vector>

#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"

namespace zem::WinCourrierEnvoye {

namespace {

using C = TCourrierEnvoye;

// The template table is reached by this name through UniteTable, both to check that a template
// exists and to find the current one.
constexpr const char* NomTableLettresTypes = "LettreType";

// The texts of the letter categories, under the keys of the letters' own
// vocabulary.
const Traduction::TTexte TextesCourrierEnvoye[] = {
    {"WinCourrierStructureRemplacement", "Remplacement"},
    {"WinCourrierStructureConseil", "Conseil de classe"},
    {"WinCourrierStructureDivers", "Divers"},
};

// An empty text gives two apostrophes, so a genre or category outside the known values still shows
// as '' in a description.
std::string EntreApostrophes(std::string texte) {
  std::string r(1, '\'');
  r += texte;
  r += '\'';
  return r;
}

// The format is read at each call, so a change of the regional settings shows in the next text.
std::string TexteDate(TDateTime date) { return FormatDateTime(Regional().FormatDateCourt, date); }

// A text of the current letter; empty when there is none.
std::string TexteCourant(const std::function<std::string(const C&)>& texte) {
  // The buffer is dereferenced only once the table is open and a letter is current; number 0 means
  // there is none.
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return std::string();
  return texte(*Unite().Tampon());
}

// The three table names of the recipient reference stand in the order of the genre values 0, 1 and
// 2: a genre added or moved must change both together.
TDescriptionTable Description() {
  TDescripteur<C> t(NomTable, CodeTable, NomTable, NomTable, "le CourrierEnvoye");
  t.Modificateur(ChampLettreType, &C::LettreType, TOptionsModificateur{.Mot = "LETTRETYPE"});
  t.MotsCommandes("COURRIERSENVOYES", WinTraitement::TGenreMot::Masculin, "COURRIERENVOYE");
  // The recipient, in the table of its genre: a letter goes with it. The
  // check leaves it alone, and one that is gone reads as 0.
  t.ReferenceSelonGenre(&C::NumeroRessource, "NumeroDestinataire", &C::GenreDestinataire,
                        {"PROFESSEUR", "RESPONSABLE", "ELEVE"},
                        {.PeutEtreVide = true,
                         .NonVerifiee = true,
                         .InconnueVide = [](const void*) { return true; },
                         .Suppression = TSuppression::Supprimer,
                         .GenreInconnu = TGenreInconnu::Vider});
  // Teachers and parents each have a usage bit tied to their letters; no such effect is declared
  // for students.
  t.EffetSuppression(&C::NumeroRessource, UniteTable::EffetUtilisation("PROFESSEUR", BitProfesseur))
      .EffetSuppression(&C::NumeroRessource,
                        UniteTable::EffetUtilisation("RESPONSABLE", BitResponsable));
  // The template: a deleted one leaves its letters without a template; a
  // letter marks its template used (bit 1).
  t.Reference(&C::LettreType, "NumeroLettreType", NomTableLettresTypes,
              {.PeutEtreVide = true,
               .Champ = ChampLettreType,
               .Suppression = TSuppression::Vider,
               .Utilisation = 1});
  // The offsets follow from the field sizes: the comment takes 1 + 50 bytes from 24 and ends at
  // 75, the file name 1 + 12 from 75 and ends at 88, then the template's 4 bytes and 4 zeros reach
  // 96. Changing a text's capacity would shift what follows and make existing files unreadable.
  t.Disposition(TailleFichier)
      .Champ(&C::Ident, 0)
      .Champ(&C::GenreDestinataire, 4)
      .Champ(&C::Categorie, 5)
      .Zeros(6, 2)
      .Champ(&C::NumeroRessource, 8)
      .Zeros(12, 4)
      .Champ(&C::Date, 16)
      .Champ(&C::Commentaire, 24)
      .Champ(&C::NomFichierArchive, 75)
      .Champ(&C::LettreType, 88)
      .Zeros(92, 4);
  t.Index(IndexLettreType, false).Segment(&C::LettreType, Comparai::ComparaisonCardinaux);
  // With the genre ahead of the date, the letters of one genre over a period lie next to each
  // other.
  t.Index(IndexGenreDate, false)
      .Segment(&C::GenreDestinataire, Comparai::ComparaisonCaracteres)
      .Segment(&C::Date, Comparai::ComparaisonDates);
  // The genre is part of the key because a number identifies a recipient only within its own
  // table: teacher 12 and student 12 are two different recipients.
  t.Index(IndexDestinataire, false)
      .Segment(&C::GenreDestinataire, Comparai::ComparaisonCaracteres)
      .Segment(&C::NumeroRessource, Comparai::ComparaisonCardinaux);
  t.DecrireTexte(
       DecrireGenreDestinataire, "GenreDestinataire",
       [](const C& c) { return EntreApostrophes(TexteGenreDestinataire(c.GenreDestinataire)); })
      .DecrireTexte(DecrireCategorie, "Categorie",
                    [](const C& c) { return EntreApostrophes(TexteCategorie(c.Categorie)); })
      .DecrireTexte(DecrireNumeroRessource, "NumeroRessource",
                    [](const C& c) { return EntreApostrophes(IntToStr(c.NumeroRessource)); })
      .DecrireTexte(DecrireDate, "Date",
                    [](const C& c) { return EntreApostrophes(TexteDate(c.Date)); })
      .Decrire(DecrireCommentaire, "Commentaire", &C::Commentaire)
      .Decrire(DecrireNomFichierArchive, "NomFichierArchive", &C::NomFichierArchive)
      .Decrire(DecrireLettreType, "LettreType", &C::LettreType);
  t.D.ChampsIdentification = {0};
  // A merge of bases carries no sent letter.
  t.D.ModesDeFusion = TModesFusion{};
  // The builder is given up here, so nothing may be added to it afterwards.
  return std::move(t).Description();
}

// The letters of a key of an index (the buffer filled by `remplir`), each
// made current in the index's order, the next noted before the action;
// position kept.
bool ParcourirCle(std::uint32_t index, const std::function<void(C&)>& remplir,
                  const std::function<bool(const C&)>& memeCle,
                  const std::function<bool()>& action) {
  if (!Unite().Handle()) return false;
  // The whole list is taken before the first action, so an action may delete the letter or change
  // its key, for instance clear the template during a walk by template, without upsetting the
  // walk.
  const std::vector<std::uint32_t> numeros = Unite().NumerosDeLaCle(index, remplir, memeCle);
  TGardePosition garde(Unite());
  // A number that can no longer be made current is skipped without calling the action.
  for (std::uint32_t n : numeros)
    if (AllerAuCourrierEnvoye(n) && action()) return true;
  return false;
}

bool ParcourirDuDestinataire(std::uint8_t genre, std::uint32_t ressource,
                             const std::function<bool()>& action) {
  // Letters whose recipient is gone carry 0. Without this test, a call made with no current
  // recipient would walk them, and the deletions built on this walk would remove them.
  if (ressource == 0) return false;
  return ParcourirCle(
      IndexDestinataire,
      [&](C& c) {
        c.GenreDestinataire = genre;
        c.NumeroRessource = ressource;
      },
      [&](const C& c) { return c.GenreDestinataire == genre && c.NumeroRessource == ressource; },
      action);
}

// Gives true when there was nothing to delete, including when the recipient number is 0.
bool SupprimerDuDestinataire(std::uint8_t genre, std::uint32_t ressource) {
  bool toutes = true;
  ParcourirDuDestinataire(genre, ressource, [&] {
    // The deletion stands on the left of && so that it still runs after an earlier one has failed;
    // the other way round, the first failure would leave the remaining letters in place.
    toutes = SupprimerCourrierEnvoyeCourant(true) && toutes;
    // False keeps the walk going to the last letter.
    return false;
  });
  return toutes;
}

}  // namespace

TTableDe<TCourrierEnvoye>& Unite() {
  // Built at the first call, which spares the table any dependence on the order in which static
  // objects are initialised.
  static TTableDe<TCourrierEnvoye> unite(Description());
  return unite;
}

bool CreerCourrierEnvoye(std::uint8_t genre, std::uint8_t categorie, std::uint32_t ressource,
                         TDateTime date, std::string_view commentaire,
                         std::string_view nomFichierArchive, std::uint32_t lettreType) {
  // Tested before anything is created. The recipient is not checked here, so the caller answers
  // for the genre and number it passes.
  if (lettreType != 0 && !UniteTable::ExisteDans(NomTableLettresTypes, lettreType)) return false;
  return Unite().Creer([&](void* a) {
    C& c = *static_cast<C*>(a);
    c.GenreDestinataire = genre;
    c.Categorie = categorie;
    c.NumeroRessource = ressource;
    c.Date = date;
    c.Commentaire = commentaire;
    c.NomFichierArchive = nomFichierArchive;
    c.LettreType = lettreType;
  });
}

// The record's Ident and Position are not carried over, and its template goes through the same
// check as for any new letter.
bool CreerCourrierEnvoyeDepuisEnregistrement(const TCourrierEnvoye& article) {
  return CreerCourrierEnvoye(article.GenreDestinataire, article.Categorie, article.NumeroRessource,
                             article.Date, article.Commentaire.str(),
                             article.NomFichierArchive.str(), article.LettreType);
}

void RetirerLettreTypeCourrierEnvoyeCourant() { ModifierLettreTypeCourrierEnvoyeCourant(0); }

// The student's number is read once at the call: an action that makes another student current does
// not change which letters are walked, and it is the letters' position that is put back, not the
// student's.
bool ParcourirCourriersEnvoyesDeLEleveCourant(const std::function<bool()>& action) {
  return ParcourirDuDestinataire(GenreEleve, WinEleve::Unite().NumeroCourant(), action);
}

bool ParcourirCourriersEnvoyesDuProfesseurCourant(const std::function<bool()>& action) {
  return ParcourirDuDestinataire(GenreProfesseur, WinProfesseur::Unite().NumeroCourant(), action);
}

bool ParcourirCourriersEnvoyesDuResponsableCourant(const std::function<bool()>& action) {
  return ParcourirDuDestinataire(GenreResponsable, WinResponsable::Unite().NumeroCourant(), action);
}

// Unlike a recipient, 0 is accepted here and gives the letters that have no template.
bool ParcourirCourriersEnvoyesDeLaLettreType(std::uint32_t lettreType,
                                             const std::function<bool()>& action) {
  return ParcourirCle(
      IndexLettreType, [&](C& c) { c.LettreType = lettreType; },
      [&](const C& c) { return c.LettreType == lettreType; }, action);
}

bool ParcourirCourriersEnvoyesDeLaLettreTypeCourante(const std::function<bool()>& action) {
  // The table is looked up at each call; when it is not registered or not open, the answer is
  // false and no action runs.
  TUniteTable* lettres = UniteTable::Trouver(NomTableLettresTypes);
  return lettres && lettres->Handle() &&
         ParcourirCourriersEnvoyesDeLaLettreType(lettres->NumeroCourant(), action);
}

bool ParcourirCourriersEnvoyesDuGenreEntreDates(std::uint8_t genre,
                                                const std::function<bool()>& action, TDateTime d1,
                                                TDateTime d2) {
  // The bound is the midnight after d2, excluded. With d2 = 45000.75, fin is 45001: a letter dated
  // 45000.99 is kept, one dated 45001.0 is not. The start d1 keeps its time of day.
  const TDateTime fin = std::trunc(d2) + 1;
  return ParcourirCle(
      IndexGenreDate,
      [&](C& c) {
        c.GenreDestinataire = genre;
        c.Date = d1;
      },
      [&](const C& c) { return c.GenreDestinataire == genre && c.Date < fin; }, action);
}

bool SupprimerCourriersEnvoyesDeLEleveCourant() {
  return SupprimerDuDestinataire(GenreEleve, WinEleve::Unite().NumeroCourant());
}

bool SupprimerCourriersEnvoyesDuProfesseurCourant() {
  return SupprimerDuDestinataire(GenreProfesseur, WinProfesseur::Unite().NumeroCourant());
}

bool SupprimerCourriersEnvoyesDuResponsableCourant() {
  return SupprimerDuDestinataire(GenreResponsable, WinResponsable::Unite().NumeroCourant());
}

// These words are fixed, whereas those of the categories go through the translation.
std::string TexteGenreDestinataire(std::uint8_t genre) {
  switch (genre) {
    case GenreProfesseur:
      return "professeur";
    case GenreResponsable:
      return "Responsable";
    case GenreEleve:
      return "Eleve";
    default:
      return std::string();
  }
}

std::string TexteCategorie(std::uint8_t categorie) {
  switch (categorie) {
    case CategorieRemplacement:
      return Traduction::Traduire("WinCourrierStructureRemplacement");
    case CategorieConseil:
      return Traduction::Traduire("WinCourrierStructureConseil");
    case CategorieDivers:
      return Traduction::Traduire("WinCourrierStructureDivers");
    default:
      return std::string();
  }
}

std::string TexteGenreDestinataireCourrierEnvoyeCourant() {
  return TexteCourant([](const C& c) { return TexteGenreDestinataire(c.GenreDestinataire); });
}

std::string TexteCategorieCourrierEnvoyeCourant() {
  return TexteCourant([](const C& c) { return TexteCategorie(c.Categorie); });
}

std::string TexteNumeroRessourceCourrierEnvoyeCourant() {
  return TexteCourant([](const C& c) { return IntToStr(c.NumeroRessource); });
}

std::string TexteDateCourrierEnvoyeCourant() {
  return TexteCourant([](const C& c) { return TexteDate(c.Date); });
}

bool EstNomFichierArchiveSur(std::string_view nom) {
  if (nom.empty()) return false;
  // Only dots would name the folder itself or its parent; two dots in a row
  // are a parent step wherever they stand once the name is split.
  if (nom.find("..") != std::string_view::npos) return false;
  // After the test on two dots, the name this still stops is a single dot.
  if (nom.find_first_not_of('.') == std::string_view::npos) return false;
  for (const char c : nom) {
    // The conversion matters where char is signed: an accented letter's byte such as 0xE9 would
    // read as negative, fall below 0x20 and have the name refused, instead of counting as 233.
    const auto u = static_cast<unsigned char>(c);
    // Separators of either system, a drive, and what a file system reads
    // otherwise than as a letter of the name.
    if (u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

// A refused name gives an empty path, so callers must test for it before opening anything.
std::string CheminFichierArchive(std::string_view dossier, std::string_view nom) {
  if (!EstNomFichierArchiveSur(nom)) return std::string();
  return FIO::JoindreChemin(dossier, nom);
}

std::string CheminFichierArchiveCourrierEnvoyeCourant(std::string_view dossier) {
  return TexteCourant(
      [&](const C& c) { return CheminFichierArchive(dossier, c.NomFichierArchive.str()); });
}

// The category texts must be added before they can be translated under their keys.
void Initialiser() {
  Traduction::AjouterTextes(TextesCourrierEnvoye);
  Unite().Reinitialiser();
}

// The stocks are released, but the static table object itself lives until the program ends.
void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinCourrierEnvoye
