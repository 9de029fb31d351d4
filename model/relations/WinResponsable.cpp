/*
 * Describes the table of parents to the generic table unit and adds the operations that need more
 * than one table. Description builds the fields, file layouts, indexes, references and deletion
 * cascade once, and Unite() holds the resulting table. Most functions work on a current record:
 * they move a table to the wanted record, then read or change it through its buffer. Lookups by
 * student go from the student to its parents record and from there to a parent number, where 0
 * means no parent. Position guards put the student and parents tables back afterwards, while the
 * AllerAu functions leave this table on the parent they found.
 */
#include "model/relations/WinResponsable.h"

#include <cstring>
#include <utility>
#include <vector>

#include "model/councils/WinParentDEleveConseil.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "framework/Traduction.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "store/OctetsFichier.h"
#include "store/Traces.h"

namespace zem::WinResponsable {

namespace {

using R = TResponsable;

// Used for both the memory and the file side of the codec, so the two sizes cannot drift apart.
constexpr std::uint32_t TailleMotDePasse = 16;

// The coded password: the 16 characters of the memory field, without its
// length byte, whatever its length; read back as 16 characters.
TCodec MotDePasse(std::uint32_t fichier) {
  // The offset is taken one byte past the start of the field so that decoding writes the
  // characters and leaves the length byte alone; MotDePasseLu then sets that byte.
  TCodec c;
  c.Genre = TGenreCodec::Octets;
  c.Memoire = OctetsFichier::Decalage(&R::MotDePasse) + 1;
  c.TailleMemoire = TailleMotDePasse;
  c.Fichier = fichier;
  c.TailleFichier = TailleMotDePasse;
  return c;
}

// Runs after decoding in both layouts. The codec fills only the characters, so without this the
// length would not follow from what was read.
bool MotDePasseLu(const std::uint8_t*, R& r) {
  r.MotDePasse.Longueur = TailleMotDePasse;
  return true;
}

// The fields both layouts share (offsets 0 to 226).
void ChampsCommuns(TDescripteur<R>& t) {
  // The fields go to the layout opened last, so Disposition has to be called before this. A change
  // of offset here changes both file versions at once.
  t.Champ(&R::Ident, 0)
      .Champ(&R::Nom, 4)
      .Champ(&R::Prenoms, 25)
      .Champ(&R::Adresse1, 51)
      .Champ(&R::Adresse2, 77)
      .Champ(&R::CodePostal, 103)
      .Champ(&R::Ville, 112)
      .Champ(&R::EMail, 116)
      .Champ(&R::SeulResponsable, 167)
      .Champ(&R::DestinataireBulletin, 168);
  // The password needs its own codec, so it is added directly to the current layout. It fills
  // bytes 169 to 184, which is why Telephone starts at 185.
  t.DispositionCourante().Champs.push_back(MotDePasse(169));
  t.Champ(&R::Telephone, 185).Champ(&R::TelephonePortable, 206);
}

std::string VraiFaux(bool valeur) {
  return Traduction::Traduire(valeur ? "WinConst/Vrai" : "WinConst/Faux");
}

// Fixed words, unlike VraiFaux, whose words go through the translation. Serves both the described
// AvecSMS field and the text accessors.
std::string OuiNon(bool valeur) { return valeur ? "OUI" : "NON"; }

// The council's parent delegate that is the current guardian follows its
// name and its civility (the delegates' position kept).
void SuivreNomDuDelegue() {
  const std::uint32_t responsable = Unite().NumeroCourant();
  TGardePosition garde(WinParentDEleveConseil::Unite());
  if (WinParentDEleveConseil::ChercherParentDeResponsable(responsable))
    WinParentDEleveConseil::MettreAJourNomParentDepuisResponsable();
}

// Runs as the effect of the civility setter. The civility and the number are copied out of the
// record first, so the calls on the council table no longer depend on this table's buffer.
void SuivreCiviliteDuDelegue() {
  const R& r = *Unite().Tampon();
  const std::uint32_t civilite = r.Civilite;
  const std::uint32_t responsable = Unite().NumeroCourant();
  TGardePosition garde(WinParentDEleveConseil::Unite());
  if (WinParentDEleveConseil::ChercherParentDeResponsable(responsable))
    WinParentDEleveConseil::ModifierCiviliteParentCourant(civilite);
}

TDescriptionTable Description() {
  TDescripteur<R> t("RESPONSABLE", CodeTable, "Responsable", "Responsable", "le Responsable");
  // The two telephone setters have no name of their own among the commands.
  t.Modificateur(ChampNom, &R::Nom,
                 TOptionsModificateur{.Effet = &SuivreNomDuDelegue, .Mot = "NOM"})
      .Modificateur(ChampPrenoms, &R::Prenoms,
                    TOptionsModificateur{.Effet = &SuivreNomDuDelegue, .Mot = "PRENOMS"})
      .Modificateur(ChampAdresse1, &R::Adresse1, TOptionsModificateur{.Mot = "ADRESSE1"})
      .Modificateur(ChampAdresse2, &R::Adresse2, TOptionsModificateur{.Mot = "ADRESSE2"})
      .Modificateur(ChampCodePostal, &R::CodePostal, TOptionsModificateur{.Mot = "CODEPOSTAL"})
      .Modificateur(ChampVille, &R::Ville, TOptionsModificateur{.Mot = "VILLE"})
      .Modificateur(ChampEMail, &R::EMail, TOptionsModificateur{.Mot = "EMAIL"})
      .Modificateur(ChampCivilite, &R::Civilite,
                    TOptionsModificateur{.Effet = &SuivreCiviliteDuDelegue, .Mot = "CIVILITE"})
      .Modificateur(ChampTelephone, &R::Telephone)
      .Modificateur(ChampTelephonePortable, &R::TelephonePortable)
      .Modificateur(ChampAutreTelephone, &R::AutreTelephone,
                    TOptionsModificateur{.Mot = "AUTRETELEPHONE"})
      .Modificateur(ChampAvecSMS, &R::AvecSMS, TOptionsModificateur{.Mot = "AVECSMS"});
  t.Reference(&R::Civilite, "NumeroCivilite", "CIVILITE", {.Champ = ChampCivilite});
  // Checked by the table's own check, whose message names the table in
  // lower case.
  t.Reference(&R::Ville, "NumeroVille", "VILLE",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampVille,
               .Suppression = TSuppression::Vider,
               .Utilisation = WinVille::BitResponsables});
  // Current layout. Each Disposition opens a layout that the Champ calls after it fill, so the
  // order of these blocks matters.
  t.Disposition(TailleFichier);
  ChampsCommuns(t);
  // The third telephone takes bytes 227 to 247, the same 21 bytes as each of the two before it,
  // which puts the civility at 248.
  t.Champ(&R::AutreTelephone, 227)
      .Champ(&R::Civilite, 248)
      .Champ(&R::NumeroSituation, 252)
      .Champ(&R::NumeroCategorieSociale, 256)
      .Champ(&R::AvecSMS, 260)
      .ApresDecodage(MotDePasseLu);
  // Layout of files earlier than version 12. It has neither AutreTelephone nor AvecSMS: the shared
  // fields end at 226 and the civility sits at 228, the next multiple of four, instead of 248.
  t.Disposition(TailleFichierAvantV12, AvantVersion(12));
  ChampsCommuns(t);
  t.Champ(&R::Civilite, 228)
      .Champ(&R::NumeroSituation, 232)
      .Champ(&R::NumeroCategorieSociale, 236)
      .ApresDecodage(MotDePasseLu);
  // AllerAuResponsableDeCle fills exactly these four fields to search this index; a segment added
  // or removed here must be followed there.
  t.Index(IndexCle, true)
      .Segment(&R::Nom, Comparai::ComparaisonString)
      .Segment(&R::Prenoms, Comparai::ComparaisonString)
      .Segment(&R::Adresse1, Comparai::ComparaisonString)
      .Segment(&R::Civilite, Comparai::ComparaisonCardinaux);
  // Lets ParcourirResponsablesDeLaVille find the parents of a city through the index.
  t.Index(IndexVille, false).Segment(&R::Ville, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireNom, "Nom", &R::Nom)
      .Decrire(4, "Prenoms", &R::Prenoms)
      .Decrire(5, "Adresse1", &R::Adresse1)
      .Decrire(6, "Adresse2", &R::Adresse2)
      .Decrire(7, "CodePostal", &R::CodePostal)
      .Decrire(DecrireVille, "Ville", &R::Ville)
      .Decrire(9, "EMail", &R::EMail)
      .Decrire(10, "NumeroSituation", &R::NumeroSituation)
      .Decrire(11, "NumeroCategorieSociale", &R::NumeroCategorieSociale)
      .Decrire(DecrireCivilite, "Civilite", &R::Civilite)
      .Decrire(13, "SeulResponsable", &R::SeulResponsable)
      .Decrire(14, "DestinataireBulletin", &R::DestinataireBulletin)
      .Decrire(15, "MotDePasse", &R::MotDePasse)
      .Decrire(16, "Telephone", &R::Telephone)
      .Decrire(17, "TelephonePortable", &R::TelephonePortable)
      .Decrire(18, "AutreTelephone", &R::AutreTelephone)
      .DecrireTexte(DecrireAvecSMS, "AvecSMS", [](const R& r) { return OuiNon(r.AvecSMS); });
  t.D.ChampsLibelle = {DecrireNom};
  t.D.Initialiser = [](void* a) {
    static_cast<R*>(a)->Civilite = WinCivilite::NumeroCiviliteParDefaut();
  };
  t.D.VerifierAutres = VerifierVilleResponsableCourant;
  // The deletion of a parent, in its order: its meeting availabilities, its
  // meetings (deleted when it is their only parent, else unlinked), its
  // places in class councils, the letters and SMS sent to it (each as its
  // table is built), then the students' parents records that name it.
  t.Cascade("DISPONIBILITERENCONTRE.NumeroParticipant")
      .Cascade("RELATIONRENCONTRERESPONSABLE.NumeroResponsable")
      .Cascade("PARENTDELEVECONSEIL.NumeroResponsable")
      .Cascade("CourrierEnvoye.NumeroDestinataire")
      .Cascade("SMS.NumeroDestinataire")
      .Cascade("RESPONSABLESELEVE.NumeroResponsable1")
      .Cascade("RESPONSABLESELEVE.NumeroResponsable2");
  // The descriptor is consumed here, so nothing may be added to t after this line.
  return std::move(t).Description();
}

// The parent of that rank of the current student's parents record; 0 none.
std::uint32_t ParentDuRang(int rang) {
  // Without an open parents table the answer is the same 0 as for a missing parent, so callers
  // need only one test.
  if (!WinResponsablesEleve::Unite().Handle()) return 0;
  TGardePosition garde(WinResponsablesEleve::Unite());
  if (!WinResponsablesEleve::AllerAuxResponsablesDeLEleveCourant()) return 0;
  const TResponsablesEleve& r = *WinResponsablesEleve::Unite().Tampon();
  // Any rank other than 1 reads the second parent. The number is copied into the result before the
  // guard moves the table back, so the buffer is still on the right record.
  return rang == 1 ? r.Responsable1 : r.Responsable2;
}

// ParentDuRang only knows the current student, so the student table is moved for the length of the
// call and put back on return. A student that is not found gives 0.
std::uint32_t ParentDuRangDeLEleve(int rang, std::uint32_t eleve) {
  if (!WinEleve::Unite().Handle()) return 0;
  TGardePosition garde(WinEleve::Unite());
  if (!WinEleve::AllerAuEleve(eleve)) return 0;
  return ParentDuRang(rang);
}

// Tests for 0 first, so that "no parent" never reaches the search and the current record is left
// where it was.
bool AllerAuParent(std::uint32_t parent) { return parent != 0 && AllerAuResponsable(parent); }

}  // namespace

// Takes the parent of that rank away from the current student: a parent of
// this student alone is deleted; otherwise the student's record loses it.
void RetirerDeLEleveCourant(int rang) {
  const std::uint32_t parent = ParentDuRang(rang == 1 ? 1 : 2);
  // This also makes the parent current, which the deletion by SupprimerResponsableCourant below
  // relies on. With no parent of that rank nothing is changed.
  if (!AllerAuParent(parent)) return;
  std::uint32_t enfants = 0;
  // Counts the parents records that name this parent. The callback returns false so that the walk
  // goes on to the end instead of stopping at the first child.
  WinResponsablesEleve::ParcourirResponsablesElevesDuResponsableCourant([&] {
    ++enfants;
    return false;
  });
  // With one child the parent itself goes, and the cascades declared in Description deal with its
  // meetings and with the student's record, hence the early return. With two children the count is
  // 2 and only the links of this student are undone below.
  if (enfants == 1) {
    SupprimerResponsableCourant(false);
    return;
  }
  // The student's meetings with that parent: those of which it is the only
  // parent go, the others lose it; then the record loses the parent.
  const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
  // The walk covers the parent's meetings for all its children, so each one is compared with the
  // current student; those of a brother or sister stay.
  WinRelationRencontreResponsable::ParcourirRencontresDuResponsable(parent, [eleve] {
    if (WinRencontre::PointeurEleveRencontreCourante() == eleve)
      WinRencontre::SupprimerRencontreOuLienResponsableCourant();
    return false;
  });
  // The parents record has to be reached first, because the removal takes no number and works on
  // current records.
  if (WinResponsablesEleve::AllerAuxResponsablesDeLEleveCourant())
    WinResponsablesEleve::RetirerResponsableCourant();
}

TTableDe<TResponsable>& Unite() {
  // Built on the first call and kept for the whole run. Description must not call Unite() while it
  // builds, since re-entering the initialisation of a static is undefined; its callbacks may, as
  // they run later.
  static TTableDe<TResponsable> unite(Description());
  return unite;
}

bool ReinitialiserCiviliteResponsableCourant() {
  return ModifierCiviliteResponsableCourant(WinCivilite::NumeroCiviliteParDefaut());
}

bool ReinitialiserVilleResponsableCourant() {
  return ModifierVilleResponsableCourant(WinVille::NumeroVilleParDefaut());
}

bool VerifierCiviliteResponsableCourant(bool corriger, bool signaler) {
  return Unite().VerifierReferenceCourante(&R::Civilite, corriger, signaler);
}

// The three callbacks are the message's name field, the test and the repair. The repair gives the
// default city, not 0.
bool VerifierVilleResponsableCourant(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NumeroVille incorrect pour le responsable ", {0},
      [] {
        const std::uint32_t ville = Unite().Tampon()->Ville;
        // 0 passes, in line with the reference declared as allowed to be empty; any other number
        // must be that of an existing city.
        return ville == 0 || WinVille::ExisteVille(ville);
      },
      [] { ReinitialiserVilleResponsableCourant(); }, corriger, signaler);
}

bool AllerAuResponsableDeCle(std::string_view nom, std::string_view prenoms,
                             std::string_view adresse1, std::uint32_t civilite) {
  return Unite().AllerALaCle(IndexCle, [&](R& r) {
    r.Nom = nom;
    r.Prenoms = prenoms;
    r.Adresse1 = adresse1;
    r.Civilite = civilite;
  });
}

bool AllerAuResponsable1DeLEleveCourant() { return AllerAuParent(ParentDuRang(1)); }
bool AllerAuResponsable2DeLEleveCourant() { return AllerAuParent(ParentDuRang(2)); }
// The parent's number is worked out first, with the student table already back in place, and only
// then does this table move to the parent.
bool AllerAuResponsable1DeLEleve(std::uint32_t eleve) {
  return AllerAuParent(ParentDuRangDeLEleve(1, eleve));
}
bool AllerAuResponsable2DeLEleve(std::uint32_t eleve) {
  return AllerAuParent(ParentDuRangDeLEleve(2, eleve));
}
std::uint32_t NumeroResponsable1DeLEleveCourant() { return ParentDuRang(1); }
std::uint32_t NumeroResponsable2DeLEleveCourant() { return ParentDuRang(2); }
std::uint32_t NumeroResponsable1DeLEleve(std::uint32_t eleve) {
  return ParentDuRangDeLEleve(1, eleve);
}
std::uint32_t NumeroResponsable2DeLEleve(std::uint32_t eleve) {
  return ParentDuRangDeLEleve(2, eleve);
}

// Kind 1 gives the first parent, 2 the second, 3 both; any other kind gives an empty text. With
// parents A and B, kind 3 gives "A et B", or "A et de B" when de is set: no "de" is put before A.
// If only one exists, its name stands alone without the joining word.
std::string NomsDesResponsablesDeLEleveCourant(int genre, bool de) {
  const std::uint32_t premier = ParentDuRang(1), second = ParentDuRang(2);
  switch (genre) {
    case 1:
      return premier != 0 ? CiviliteEtNomResponsable(premier) : std::string();
    case 2:
      return second != 0 ? CiviliteEtNomResponsable(second) : std::string();
    case 3: {
      if (premier == 0) return second != 0 ? CiviliteEtNomResponsable(second) : std::string();
      std::string texte = CiviliteEtNomResponsable(premier);
      if (second != 0) texte += (de ? " et de " : " et ") + CiviliteEtNomResponsable(second);
      return texte;
    }
    default:
      return {};
  }
}

std::string NomsDesResponsablesDeLEleve(std::uint32_t eleve, int genre, bool de) {
  if (!WinEleve::Unite().Handle()) return {};
  TGardePosition garde(WinEleve::Unite());
  if (!WinEleve::AllerAuEleve(eleve)) return {};
  // The text is complete before the guard puts the student table back.
  return NomsDesResponsablesDeLEleveCourant(genre, de);
}

std::string VilleResponsableCourant() {
  return WinVille::LibelleVille(Unite().ValeurCourante(&R::Ville));
}
std::string VilleResponsable(std::uint32_t numero) {
  return WinVille::LibelleVille(Unite().Valeur(numero, &R::Ville));
}
std::string CiviliteResponsableCourant() {
  return WinCivilite::LibelleCivilite(Unite().ValeurCourante(&R::Civilite));
}
std::string CiviliteResponsable(std::uint32_t numero) {
  return Unite().Existe(numero) ? WinCivilite::LibelleCivilite(Unite().Valeur(numero, &R::Civilite))
                                : std::string();
}
std::string AvecSMSResponsableCourant() { return OuiNon(Unite().ValeurCourante(&R::AvecSMS)); }
// An unknown number gives an empty text, which keeps it distinct from the "NON" of a parent that
// exists without SMS.
std::string AvecSMSResponsable(std::uint32_t numero) {
  return Unite().Existe(numero) ? OuiNon(Unite().Valeur(numero, &R::AvecSMS)) : std::string();
}
std::string SeulResponsableResponsableCourant() {
  return VraiFaux(Unite().ValeurCourante(&R::SeulResponsable));
}
std::string DestinataireBulletinResponsableCourant() {
  return VraiFaux(Unite().ValeurCourante(&R::DestinataireBulletin));
}

std::string CiviliteEtNomResponsableCourant() {
  return CiviliteResponsableCourant() + " " + NomResponsableCourant();
}
// The callback takes no number because it reads the current record, which DeLArticle has set to
// the one asked.
std::string CiviliteEtNomResponsable(std::uint32_t numero) {
  return Unite().DeLArticle(numero, [] { return CiviliteEtNomResponsableCourant(); });
}
std::string NomCompletResponsableCourant() {
  return CiviliteResponsableCourant() + " " + PrenomsResponsableCourant() + " " +
         NomResponsableCourant();
}
std::string NomCompletResponsable(std::uint32_t numero) {
  return Unite().DeLArticle(numero, [] { return NomCompletResponsableCourant(); });
}

bool CreerResponsable(std::string_view nom, std::string_view prenoms, std::string_view adresse1,
                      std::uint32_t civilite) {
  // Checked before creation, so that a wrong civility leaves no half-valid record behind.
  if (!WinCivilite::ExisteCivilite(civilite)) return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Nom = nom;
    r.Prenoms = prenoms;
    r.Adresse1 = adresse1;
    r.Civilite = civilite;
  });
}

void SupprimerResponsablesSansEleve() {
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  // The numbers are gathered first and deleted after the walk, so the table does not change while
  // it is being walked.
  ParcourirResponsables(1, [&] {
    // The mask keeps only the uses by students' parents records. A parent still named elsewhere,
    // in a meeting for instance, counts as having no student.
    if (UtilisationsResponsableCourant(1u << BitResponsablesEleve) == 0)
      Traces::InsererTrie(Unite().NumeroCourant(), liste);
    return false;
  });
  SupprimerResponsables(liste);
  Traces::LibererListe(liste);
}

// Returns true when the action asked to stop by returning true, false when all parents were seen
// or the table is not open.
bool ParcourirResponsablesDeLaVille(std::uint32_t ville, const std::function<bool()>& action) {
  if (!Unite().Handle()) return false;
  // The list is complete before the first action runs, so an action may change a parent's city
  // without upsetting the walk.
  const std::vector<std::uint32_t> numeros = Unite().NumerosDeLaCle(
      IndexVille, [&](R& r) { r.Ville = ville; }, [&](const R& r) { return r.Ville == ville; });
  TGardePosition garde(Unite());
  // A number that can no longer be reached, such as a parent deleted by an earlier action, is
  // skipped without calling the action.
  for (std::uint32_t n : numeros)
    if (AllerAuResponsable(n) && action()) return true;
  return false;
}

bool ParcourirResponsablesDeLaVilleCourante(const std::function<bool()>& action) {
  return ParcourirResponsablesDeLaVille(WinVille::Unite().NumeroCourant(), action);
}

std::string SupprimerCaractere(char caractere, std::string_view texte) {
  std::string r;
  for (char c : texte)
    if (c != caractere) r += c;
  return r;
}

// Spaces and hyphens go before the text is put into its 20 characters, so separators take no room:
// "01 23-45" becomes "012345". Other signs, such as dots, stay.
ShortString<20> NormaliserTelephone(std::string_view texte) {
  return ShortString<20>(SupprimerCaractere('-', SupprimerCaractere(' ', texte)));
}

void Initialiser() {
  Unite().Reinitialiser();
  GenreResponsablesRencontre = 3;
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinResponsable
