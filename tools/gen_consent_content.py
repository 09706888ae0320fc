#!/usr/bin/env python3
"""Writes the consent module's templates and settings under content/Resources/Gdpr."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content", "Resources")


def rect(min_=(0, 0), max_=(1, 1), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(min_), "anchorMax": list(max_),
                                                 "pivot": [0.5, 0.5], "anchoredPosition": list(pos),
                                                 "sizeDelta": list(size)}}


def image(color=(1, 1, 1, 1), sprite=None):
    fields = {"color": list(color), "raycastTarget": True}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text(value, size=28):
    return {"type": "Text", "fields": {"text": value, "fontSize": size}}


def button(name, label, pos, size=(420, 90)):
    return {"name": name, "components": [rect((0.5, 0.5), (0.5, 0.5), pos, size), image((0.3, 0.85, 0.4, 1)),
                                          {"type": "Button"}],
            "children": [{"name": "Label", "components": [rect(), text(label, 32)]}]}


def toggle(name, pos, on):
    return {"name": name,
            "components": [rect((0.5, 0.5), (0.5, 0.5), pos, (120, 60)), image((1, 1, 1, 1)),
                           {"type": "CustomToggle", "fields": {
                               "rectTransform": "#" + name + ":RectTransform",
                               "checkMark": "#" + name + "/Knob:Image",
                               "background": "#" + name + ":Image",
                               "enabledSprite": "", "disabledSprite": "",
                               "isOn": on}}],
            "children": [{"name": "Knob", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (56, 56)),
                                                         image((1, 1, 1, 1))]}]}


def label(name, value, pos, size, font=28, links=False):
    comps = [rect((0.5, 0.5), (0.5, 0.5), pos, size), text(value, font)]
    if links:
        comps.append({"type": "ClickableLink"})
    return {"name": name, "components": comps}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def dialog():
    toggle_node = toggle("AcceptToggle", (-260, -120), False)
    children = [
        label("WelcomeText", "Welcome to", (0, 380), (900, 220), 48),
        label("ExplanationText", "", (0, 180), (900, 180)),
        label("PrivacyPolicyText", "", (80, -120), (700, 160)),
        toggle_node,
        {"name": "CheckMarks", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, -220), (900, 60))]},
        button("ConfirmButton", "Accept", (0, -360)),
        button("LearnMoreButton", "Learn more", (0, -470), (300, 60)),
        button("TermsOfUseButton", "Terms of use", (-220, -560), (300, 60)),
        button("PrivacyPolicyButton", "Privacy policy", (220, -560), (300, 60)),
    ]
    view = {"name": "GdprInterfaceView",
            "components": [rect(), image((0.08, 0.1, 0.16, 0.96)),
                           {"type": "GdprInterfaceView", "fields": {
                               "acceptPrivacyPolicy": "#AcceptToggle:CustomToggle",
                               "confirmButton": "#ConfirmButton:Button",
                               "learnMoreButton": "#LearnMoreButton:Button",
                               "openTermsOfUse": "#TermsOfUseButton:Button",
                               "openPrivacyPolicy": "#PrivacyPolicyButton:Button",
                               "checkMarks": "#CheckMarks",
                               "welcomeText": "#WelcomeText:Text",
                               "explanationText": "#ExplanationText:Text",
                               "privacyPolicyText": "#PrivacyPolicyText:Text"}}],
            "children": children}
    return view


def settings_window():
    ads = toggle("AdsToggle", (300, 300), True)
    analytics = toggle("AnalyticsToggle", (300, 0), True)
    confirmation = {"name": "ConfirmationScreen", "active": False,
                    "components": [rect(), image((0.05, 0.05, 0.1, 0.98))],
                    "children": [label("Question", "Some features may work less well. Apply these choices?",
                                       (0, 120), (800, 200), 32),
                                 button("ConfirmChangesButton", "Apply", (0, -80)),
                                 button("BackToChoicesButton", "Back", (0, -200))]}
    view = {"name": "PrivacySettingsWindowView",
            "components": [rect(), image((0.08, 0.1, 0.16, 0.98)),
                           {"type": "PrivacySettingsWindowView", "fields": {
                               "confirmationScreen": "#ConfirmationScreen",
                               "shareAdvertisementDataToggle": "#AdsToggle:CustomToggle",
                               "shareAnalyticsAndSupportDataToggle": "#AnalyticsToggle:CustomToggle",
                               "adsPartnersLinks": "#AdsPartnersLinks:Text",
                               "analyticsPartnersLinks": "#AnalyticsPartnersLinks:Text",
                               "saveMyChoicesButton": "#SaveMyChoicesButton:Button",
                               "backToSettingsButton": "#BackToSettingsButton:Button",
                               "backToChoicesButton": "#ConfirmationScreen/BackToChoicesButton:Button",
                               "confirmChangesButton": "#ConfirmationScreen/ConfirmChangesButton:Button"}}],
            "children": [label("AdsTitle", "Share advertising data", (-150, 300), (500, 60), 32), ads,
                         label("AdsPartnersLinks", "", (0, 170), (800, 180), 28, True),
                         label("AnalyticsTitle", "Share analytics and support data", (-150, 0), (500, 60), 32),
                         analytics,
                         label("AnalyticsPartnersLinks", "", (0, -130), (800, 180), 28, True),
                         button("SaveMyChoicesButton", "Save my choices", (0, -360)),
                         button("BackToSettingsButton", "Back", (0, -470), (300, 70)),
                         confirmation]}
    return view


def main():
    write("Gdpr/GdprInterfaceView.prefab", dialog())
    write("Gdpr/PrivacySettingsWindowView.prefab", settings_window())
    write("Gdpr/GdprCanvas.prefab", {"name": "GdprCanvas",
                                     "components": [{"type": "Canvas", "fields": {"sortOrder": 50}}, rect()]})
    write("Gdpr/EventSystem.prefab", {"name": "EventSystem", "components": [{"type": "EventSystem"}]})
    write("Gdpr/GdprRoot.prefab", {"name": "GdprRoot", "components": [{"type": "GdprRoot", "fields": {
        "offlineCountryLimitations": "Gdpr/OfflineCountryLimitations",
        "gdprInterfaceViewReference": "Gdpr/GdprInterfaceView",
        "privacySettingsWindowViewReference": "Gdpr/PrivacySettingsWindowView",
        "ownCanvasRef": "Gdpr/GdprCanvas",
        "eventSystemRef": "Gdpr/EventSystem"}}]})
    write("Installers/GdprInstaller.prefab", {"name": "GdprInstaller", "components": [{"type": "GdprInstaller", "fields": {
        "m_gdprRootPrefab": "Gdpr/GdprRoot", "m_gdprLinksSettings": "Gdpr/GdprLinksSettings"}}]})
    write("Installers/IdfaInstaller.prefab", {"name": "IdfaInstaller", "components": [{"type": "IdfaInstaller"}]})
    write("Gdpr/GdprLinksSettings.asset", {"type": "GdprLinksSettings", "fields": {
        "gdprURL": "",
        "m_requestTimeout": 3,
        "m_requestTryCount": 3,
        "m_maxReplyBytes": 4096,
        "TermsOfUseURL": "",
        "PrivacyPolicyURL": "",
        "TermsOfUseURLQuintaro": "",
        "PrivacyPolicyURLQuintaro": "",
        "QuintaroURLs": False,
        "AdvertisementPartnersURLs": [],
        "AnalyticsAndSupportPartnersURLs": [],
        "ExplanationText": "We use your data to show ads that suit you, to measure how the game is played and to keep it running well.",
        "PrivacyPolicyDescription": "I confirm that I am <age> or older and accept the Privacy Policy and the Terms of Use."}})
    write("Gdpr/OfflineCountryLimitations.asset", {"type": "OfflineCountryLimitations", "fields": {
        "CountyLimitations": [{"CountryCode": "US", "MinAge": 13}, {"CountryCode": "DE", "MinAge": 16},
                              {"CountryCode": "FR", "MinAge": 15}, {"CountryCode": "GB", "MinAge": 13}],
        "AgeWords": [{"Age": 16, "Word": "16"}, {"Age": 13, "Word": "13"}, {"Age": 14, "Word": "14"},
                     {"Age": 15, "Word": "15"}]}})


if __name__ == "__main__":
    main()
